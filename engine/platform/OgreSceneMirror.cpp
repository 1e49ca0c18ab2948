/*
 * Walks the scene's components each frame, makes a record for each render component it has not
 * met, and lets every record update its own OGRE objects. A token stored on the component links
 * the two sides: the component owns it, the record only watches it, and its expiry tells that the
 * component is gone. Static meshes are also reported to the batch between its begin and end.
 */
#include "engine/platform/OgreSceneMirror.h"

#include <OgreSceneNode.h>

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/platform/OgreCameraView.h"
#include "engine/platform/OgreConvert.h"
#include "engine/platform/OgreLightNode.h"
#include "engine/platform/OgreMeshNode.h"
#include "engine/platform/OgreParticleSet.h"
#include "engine/platform/OgreTextLabel.h"
#include "engine/platform/OgreViews.h"

namespace platform {

namespace {
// What a component's token holds: which mirror made records for it.
struct MirrorTag {
    // Compared by address only, never followed.
    const OgreSceneMirror* owner;
};

bool taggedBy(const std::shared_ptr<void>& token, const OgreSceneMirror* mirror) {
    // A token made by another mirror counts as none. The cast relies on tokens being set only as
    // MirrorTag objects.
    return token && static_cast<const MirrorTag*>(token.get())->owner == mirror;
}
}  // namespace

MirrorRecord::MirrorRecord(engine::RenderComponent& component)
    : token_(component.rendererToken()) {}

void placeNode(Ogre::SceneNode& node, const engine::Transform& transform) {
    // OGRE takes these values relative to the node's parent. Mesh nodes hang directly from the
    // root, so there they act as world values.
    node.setPosition(toOgre(transform.position()));
    node.setOrientation(toOgre(transform.rotation()));
    node.setScale(scaleToOgre(transform.lossyScale()));
}

OgreSceneMirror::OgreSceneMirror(MirrorTools tools)
    : tools_(tools), statics_(tools.scene, tools.meshes, tools.materials) {}

OgreSceneMirror::~OgreSceneMirror() {
    clear();
}

std::unique_ptr<MirrorRecord> OgreSceneMirror::makeRecord(engine::RenderComponent& c) {
    using Kind = engine::RenderComponent::Kind;
    switch (c.kind()) {
        case Kind::Mesh:
            return std::make_unique<OgreMeshNode>(static_cast<engine::MeshRenderer&>(c), tools_);
        case Kind::Light:
            return std::make_unique<OgreLightNode>(static_cast<engine::Light&>(c), tools_);
        case Kind::Camera:
            // The serial is raised before use, so the first camera gets 1, and numbers are not
            // reused after clear.
            return std::make_unique<OgreCameraView>(static_cast<engine::Camera&>(c), tools_,
                                                    ++cameraSerial_);
        case Kind::Text:
            return std::make_unique<OgreTextLabel>(static_cast<engine::TextMesh&>(c), tools_);
        case Kind::Particles:
            return std::make_unique<OgreParticleSet>(static_cast<engine::ParticleEmitter&>(c),
                                                     tools_);
    }
    return nullptr;
}

void OgreSceneMirror::sync(engine::Scene& scene) {
    // Records of components that are gone go first, so their OGRE objects free their places.
    std::erase_if(records_, [](const auto& r) { return !r->alive(); });
    statics_.begin();
    for (engine::Component* c : scene.components()) {
        auto* rc = dynamic_cast<engine::RenderComponent*>(c);
        if (!rc) continue;
        if (!taggedBy(rc->rendererToken(), this)) {
            // The token has to be set before the record is made, since the record's constructor
            // takes its weak pointer from it. Replacing a foreign token lets go of it, so that
            // mirror's record can expire.
            rc->rendererToken() = std::make_shared<MirrorTag>(MirrorTag{this});
            // A kind without a record keeps its tag all the same, so it is not tried again every
            // frame.
            if (auto record = makeRecord(*rc)) records_.push_back(std::move(record));
        }
        if (rc->kind() == engine::RenderComponent::Kind::Mesh) {
            auto& mesh = static_cast<engine::MeshRenderer&>(*rc);
            // Tested every frame, so a mesh that becomes hidden, or stops being static, drops out
            // of the batch's list and causes a rebuild.
            if (OgreMeshNode::batched(mesh) && OgreMeshNode::drawable(mesh)) statics_.add(mesh);
        }
    }
    for (auto& r : records_) r->sync();
    statics_.end();
    // Views are arranged last, when the camera records have already synced.
    tools_.views.arrange();
}

void OgreSceneMirror::clear() {
    // Components keep their tags, so a later sync makes no new records for them: clear suits a
    // scene that will not be drawn again.
    records_.clear();
    statics_.clear();
}

}  // namespace platform
