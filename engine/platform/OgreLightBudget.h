#pragma once

#include <array>

#include "engine/core/render/Light.h"
#include "engine/platform/RenderPreset.h"

namespace engine {

// How many lights of each kind the shaders compute for every pixel (or vertex). A light the
// shader takes costs for every pixel drawn, reaching anything or not, and on a software
// renderer that multisamples it costs four times over. So a kind of light with none lit takes
// no room in the shaders: by day, with the street lamps and headlights off, they light with
// the sun alone. A kind with any lit takes the preset's full number, which keeps the sets of
// shaders to make few. Told by the lights themselves when they go on or off.
class OgreLightBudget {
  public:
    struct Counts {
        int point = 0, directional = 0, spot = 0;
        bool operator==(const Counts&) const = default;
    };

    void lit(LightType type) { ++lit_[index(type)]; }
    void unlit(LightType type) { --lit_[index(type)]; }

    // Lights of each kind the shaders take under the preset.
    Counts shaderCounts(const RenderPreset& preset) const;
    // The counts with the point lights (street lamps, brake and reversing lamps) or the spot
    // lights (headlights) switched the other way, or both: where one switch takes the shaders.
    std::array<Counts, 3> switchedCounts(const RenderPreset& preset) const;

  private:
    static size_t index(LightType type) { return size_t(type); }
    std::array<int, 3> lit_{};
};

}  // namespace engine
