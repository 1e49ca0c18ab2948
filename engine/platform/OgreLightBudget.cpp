/*
 * Turns the running tally of lit lights into the shaders' light numbers, all or nothing for each
 * kind, and works out what they would be with point or spot lights switched over.
 */
#include "engine/platform/OgreLightBudget.h"

namespace engine {

OgreLightBudget::Counts OgreLightBudget::shaderCounts(const RenderPreset& preset) const {
    auto taken = [this](LightType type, int full) { return lit_[index(type)] > 0 ? full : 0; };
    return Counts{taken(LightType::Point, preset.pointLights),
                  taken(LightType::Directional, preset.directionalLights),
                  taken(LightType::Spot, preset.spotLights)};
}

std::array<OgreLightBudget::Counts, 3> OgreLightBudget::switchedCounts(
    const RenderPreset& preset) const {
    const Counts now = shaderCounts(preset);
    Counts points = now, spots = now;
    // With presets of 4 points and 2 spots and only points lit, the point and spot numbers go from
    // 4/0 to 0/0, 4/2 and 0/2.
    points.point = now.point > 0 ? 0 : preset.pointLights;
    spots.spot = now.spot > 0 ? 0 : preset.spotLights;
    Counts both = points;
    both.spot = spots.spot;
    return {points, spots, both};
}

}  // namespace engine
