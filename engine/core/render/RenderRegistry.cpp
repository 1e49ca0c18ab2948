/*
 * Keeps the enabled render components in an unordered array and passes their changes on to one
 * listener. A component stores its own index in that array, so adding, finding and removing need
 * no search, and a growing counter stamped at enabling lets attach restore the order.
 */
#include "engine/core/render/RenderRegistry.h"

#include <algorithm>
#include <memory>

#include "engine/core/World.h"
#include "engine/core/render/RenderComponent.h"

namespace engine {

RenderRegistry& RenderRegistry::of(World& world) {
    if (auto* registry = world.findService<RenderRegistry>()) return *registry;
    return world.addService(std::make_unique<RenderRegistry>());
}

RenderRegistry::~RenderRegistry() {
    if (listener_) listener_->registryClosed();
}

void RenderRegistry::attach(RenderListener& listener) {
    if (listener_ == &listener) return;
    if (listener_) listener_->registryClosed();
    listener_ = &listener;
    std::vector<RenderComponent*> inOrder = live_;
    std::sort(inOrder.begin(), inOrder.end(),
              [](const RenderComponent* a, const RenderComponent* b) {
                  return a->enabledOrder_ < b->enabledOrder_;
              });
    for (RenderComponent* c : inOrder) listener.renderEnabled(*c);
}

void RenderRegistry::detach(const RenderListener& listener) {
    if (listener_ == &listener) listener_ = nullptr;
}

bool RenderRegistry::isLive(const RenderComponent& c) const {
    // A slot starts at 0 and goes stale after removal, so an index in range proves nothing until
    // the pointer found there matches too.
    return c.slot_ < live_.size() && live_[c.slot_] == &c;
}

void RenderRegistry::removeLive(RenderComponent& c) {
    if (!isLive(c)) return;
    RenderComponent* last = live_.back();
    // The last component fills the gap, which is why live_ loses its order: removing B from A, B,
    // C leaves A, C, with C's slot now 1.
    live_[c.slot_] = last;
    last->slot_ = c.slot_;
    live_.pop_back();
}

void RenderRegistry::enabled(RenderComponent& c) {
    if (isLive(c)) return;
    c.slot_ = live_.size();
    c.enabledOrder_ = ++enabledCount_;
    live_.push_back(&c);
    if (listener_) listener_->renderEnabled(c);
}

void RenderRegistry::disabled(RenderComponent& c) {
    if (!isLive(c)) return;
    removeLive(c);
    if (listener_) listener_->renderDisabled(c);
}

void RenderRegistry::destroyed(RenderComponent& c) {
    removeLive(c);
    if (listener_) listener_->renderDestroyed(c);
}

void RenderRegistry::changed(RenderComponent& c) {
    if (listener_ && isLive(c)) listener_->renderChanged(c);
}

}  // namespace engine
