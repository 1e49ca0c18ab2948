/*
 * Gives components their shortcuts to the world's services through the owning object, and turns
 * changes of enabled state into onEnable and onDisable calls. The owner must be set before any of
 * these are used.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::transform() const {
    return owner_->transform();
}
World& Component::world() const {
    return owner_->world();
}
KeyStore& Component::keys() const {
    return world().keys();
}
Log& Component::log() const {
    return world().log();
}
const Time& Component::time() const {
    return world().time();
}
Random& Component::random() const {
    return world().random();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // On an inactive object only the flag changes; no hook runs, because the effective state stays
    // off.
    enabled_ = enabled;
    refreshActive();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}

void Component::refreshActive() {
    if (!owner_->scene().started()) return;  // a scene being built enables everything at its start
    bool shouldLive = isActiveAndEnabled();
    if (shouldLive && !live_) {
        // live_ changes before the hook runs, so a refresh made from inside onEnable does not call
        // it a second time.
        live_ = true;
        onEnable();
    } else if (!shouldLive && live_) {
        live_ = false;
        onDisable();
    }
}

SequenceId Component::startSequence(Sequence sequence) {
    // Like the rest of a component's work, sequences need an active object.
    if (!owner_->activeInHierarchy()) return 0;
    World& w = world();
    return w.sequences().start(*this, std::move(sequence), w.time().frameCount);
}

void Component::stopSequence(SequenceId id) {
    world().sequences().stop(id);
}
void Component::stopAllSequences() {
    world().sequences().stopAllOf(*this);
}

}  // namespace engine
