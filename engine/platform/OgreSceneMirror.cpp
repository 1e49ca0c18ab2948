/*
 * Enabling and disabling only set a flag and queue the component; the OGRE objects are made, shown
 * or hidden later, when sync drains the queue. Destruction is handled at once, because the
 * component cannot be touched afterwards. A shown component is drawn either through the static
 * batch or through a record of its own. moving_ holds bare pointers to records that entries_ owns,
 * so a record has to leave moving_ before its entry is erased.
 */
#include "engine/platform/OgreSceneMirror.h"

#include <OgreSceneNode.h>

#include <algorithm>

#include "engine/core/World.h"
#include "engine/platform/OgreCameraView.h"
#include "engine/platform/OgreConvert.h"
#include "engine/platform/OgreLightNode.h"
#include "engine/platform/OgreMeshNode.h"
#include "engine/platform/OgreParticleSet.h"
#include "engine/platform/OgreTextLabel.h"
#include "engine/platform/OgreViews.h"

namespace engine {

namespace {
bool sameQuat(const engine::Quat& a, const engine::Quat& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
bool sameVec(const engine::Vec3& a, const engine::Vec3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Static scenery on the default layer is drawn by the batch instead of a node of its own.
bool goesToBatch(const engine::RenderComponent& c) {
    // The kind is tested first because the cast is valid only for a mesh renderer.
    return c.kind() == engine::RenderComponent::Kind::Mesh &&
           OgreMeshNode::batched(static_cast<const engine::MeshRenderer&>(c));
}
}  // namespace

void NodePlacement::place(Ogre::SceneNode& node, const engine::Transform& transform) {
    engine::Vec3 position = transform.position(), scale = transform.lossyScale();
    engine::Quat rotation = transform.rotation();
    // The comparison is exact and against what was last placed, so even the smallest move reaches
    // the node. placed_ lets the first call through whatever the remembered values happen to be.
    if (placed_ && sameVec(position, position_) && sameQuat(rotation, rotation_) &&
        sameVec(scale, scale_))
        return;
    placed_ = true;
    position_ = position;
    rotation_ = rotation;
    scale_ = scale;
    node.setPosition(toOgre(position));
    node.setOrientation(toOgre(rotation));
    node.setScale(scaleToOgre(scale));
}

OgreSceneMirror::OgreSceneMirror(MirrorTools tools)
    : tools_(tools), statics_(tools.scene, tools.meshes, tools.materials) {}

OgreSceneMirror::~OgreSceneMirror() {
    // registryClosed sets registry_ to null, so a registry that went first is not called here.
    if (registry_) registry_->detach(*this);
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
            // The serial goes up before use, so the first camera gets 1. A camera keeps its number
            // when disabled and enabled again, because its record is kept.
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

void OgreSceneMirror::renderEnabled(engine::RenderComponent& c) {
    // The first enabling creates the entry here. A component may be queued several times between
    // syncs; applyPending looks at the flag as it stands then, so enabling and then disabling it
    // before a sync just hides it twice, and the second time does nothing.
    entries_[&c].live = true;
    pending_.push_back(&c);
}

void OgreSceneMirror::renderDisabled(engine::RenderComponent& c) {
    auto it = entries_.find(&c);
    // A component that was never enabled has no entry, and so nothing to hide.
    if (it == entries_.end()) return;
    it->second.live = false;
    pending_.push_back(&c);
}

void OgreSceneMirror::renderDestroyed(engine::RenderComponent& c) {
    auto it = entries_.find(&c);
    if (it == entries_.end()) return;
    Entry& entry = it->second;
    if (entry.batched) statics_.remove(static_cast<const engine::MeshRenderer&>(c));
    // This must come before the entry is erased, which destroys the record and would leave a
    // dangling pointer for the next sync.
    if (entry.moving) std::erase(moving_, entry.record.get());
    // Every queued mention has to go as well, or applyPending would make a new entry for a
    // component that no longer exists and use it.
    std::erase(pending_, &c);
    entries_.erase(it);
}

void OgreSceneMirror::renderChanged(engine::RenderComponent& c) {
    auto it = entries_.find(&c);
    // Only the batch needs telling, since records in moving_ are synced every frame anyway.
    if (it != entries_.end() && it->second.batched) statics_.changed();
}

void OgreSceneMirror::registryClosed() {
    registry_ = nullptr;
    clear();
}

void OgreSceneMirror::listenTo(engine::World& world) {
    engine::RenderRegistry& registry = engine::RenderRegistry::of(world);
    if (&registry == registry_) return;
    if (registry_) registry_->detach(*this);
    // The entries point to the old world's components. They are dropped before attaching, so that
    // nothing the new registry reports from then on is wiped.
    clear();
    registry_ = &registry;
    registry.attach(*this);
}

void OgreSceneMirror::show(engine::RenderComponent& c, Entry& entry) {
    if (entry.batched || entry.moving) return;
    // The batch is considered only while there is no record, so a component that once got a record
    // keeps it for good. A batched one that was hidden has none, and the choice is made afresh
    // when it is shown again.
    if (!entry.record && goesToBatch(c)) {
        entry.batched = true;
        statics_.add(static_cast<const engine::MeshRenderer&>(c));
        return;
    }
    if (!entry.record) entry.record = makeRecord(c);
    entry.moving = true;
    moving_.push_back(entry.record.get());
}

void OgreSceneMirror::hide(engine::RenderComponent& c, Entry& entry) {
    if (entry.batched) {
        entry.batched = false;
        statics_.remove(static_cast<const engine::MeshRenderer&>(c));
    }
    if (entry.moving) {
        entry.moving = false;
        // Once out of moving_ the record gets no more syncs until it is shown again, so the one
        // below is its last chance to hide. The record itself stays in the entry for reuse.
        std::erase(moving_, entry.record.get());
        entry.record->sync();  // which hides what the component no longer shows
    }
}

void OgreSceneMirror::applyPending() {
    for (engine::RenderComponent* c : pending_) {
        Entry& entry = entries_[c];
        if (entry.live)
            show(*c, entry);
        else
            hide(*c, entry);
    }
    pending_.clear();
}

void OgreSceneMirror::sync(engine::World& world) {
    listenTo(world);
    applyPending();
    // This follows applyPending so that all of the frame's additions and removals cost a single
    // rebuild.
    statics_.update();
    for (MirrorRecord* r : moving_) r->sync();
    tools_.views.arrange();
}

void OgreSceneMirror::clear() {
    pending_.clear();
    moving_.clear();
    entries_.clear();
    statics_.clear();
}

}  // namespace engine
