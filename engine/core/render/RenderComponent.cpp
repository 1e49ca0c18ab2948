/*
 * Forwards a component's enabling, disabling, look changes and destruction to its world's
 * registry, which is looked up at the first enabling; until then the other calls do nothing.
 */
#include "engine/core/render/RenderComponent.h"

#include "engine/core/render/RenderRegistry.h"

namespace engine {

RenderComponent::~RenderComponent() {
    if (registry_) registry_->destroyed(*this);
}

void RenderComponent::onEnable() {
    if (!registry_) registry_ = &RenderRegistry::of(world());
    registry_->enabled(*this);
}

void RenderComponent::onDisable() {
    if (registry_) registry_->disabled(*this);
}

void RenderComponent::lookChanged() {
    if (registry_) registry_->changed(*this);
}

}  // namespace engine
