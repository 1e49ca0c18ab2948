/*
 * Refills one billboard set from an emitter's particles at each sync, keeping no billboard from
 * the sync before. Emptying comes first, so an emitter that is disabled or has no particles is
 * left with an empty, hidden set.
 */
#include "engine/platform/OgreParticleSet.h"

#include <OgreBillboard.h>
#include <OgreBillboardSet.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include "engine/platform/OgreConvert.h"
#include "engine/platform/OgreParticleLook.h"

namespace engine {

OgreParticleSet::OgreParticleSet(engine::ParticleEmitter& emitter, MirrorTools& tools)
    : emitter_(emitter), tools_(tools), billboards_(tools.scene.createBillboardSet()) {
    // Particle positions are used as they are, without the transform of a parent node.
    billboards_->setBillboardsInWorldSpace(true);
    billboards_->setCastShadows(false);
    billboards_->setAutoextend(true);
    tools.scene.getRootSceneNode()->attachObject(billboards_);
}

OgreParticleSet::~OgreParticleSet() {
    tools_.scene.destroyBillboardSet(billboards_);
}

void OgreParticleSet::sync() {
    billboards_->clear();
    const auto& particles = emitter_.particles();
    bool visible = emitter_.isActiveAndEnabled() && !particles.empty();
    billboards_->setVisible(visible);
    if (!visible) return;
    billboards_->setMaterial(tools_.particles.material(emitter_.blend));
    if (billboards_->getPoolSize() < particles.size())
        billboards_->setPoolSize(static_cast<unsigned>(particles.size()));
    for (const engine::Particle& p : particles) {
        Ogre::Billboard* b =
            billboards_->createBillboard(toOgre(p.position), toOgre(emitter_.colorOf(p)));
        float size = emitter_.sizeOf(p);
        b->setDimensions(size, size);
    }
    // Each size is set after its billboard is made, so the bounds OGRE culls by are worked out
    // again at the end.
    billboards_->_updateBounds();
}

}  // namespace engine
