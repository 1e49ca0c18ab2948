#include "engine/platform/OgreLightBudget.h"

namespace engine {

OgreLightBudget::Counts OgreLightBudget::shaderCounts(const RenderPreset& preset) const {
    auto taken = [this](LightType type, int full) { return lit_[index(type)] > 0 ? full : 0; };
    return Counts{taken(LightType::Point, preset.pointLights),
                  taken(LightType::Directional, preset.directionalLights),
                  taken(LightType::Spot, preset.spotLights)};
}

OgreLightBudget::Counts OgreLightBudget::withSpotsSwitched(const RenderPreset& preset) const {
    Counts counts = shaderCounts(preset);
    counts.spot = counts.spot > 0 ? 0 : preset.spotLights;
    return counts;
}

}  // namespace engine
