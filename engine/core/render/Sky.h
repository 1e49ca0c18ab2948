#pragma once

#include "engine/core/Math.h"

namespace engine {

// The sky every camera with a perspective sees behind the scene: a gradient from the horizon up
// to the zenith, a band of haze along the horizon, and the sun's disc with its glow where the
// sun light comes from. Below the horizon it is the haze's colour, which the fog should share
// so far scenery melts into it.
struct Sky {
    bool enabled = false;  // false: cameras show their background colour only
    Color zenith{0.22f, 0.42f, 0.78f, 1.0f};
    Color horizon{0.62f, 0.72f, 0.86f, 1.0f};
    Color haze{0.78f, 0.8f, 0.82f, 1.0f};
    float hazeHeight = 0.12f;  // sine of the elevation where the haze has thinned to a third
    Color sun{1.0f, 0.95f, 0.85f, 1.0f};  // the disc; black hides it (night)
    float sunRadius = 1.6f;               // degrees
    float sunGlow = 0.45f;                // how much the sun brightens the sky around it

    constexpr bool operator==(const Sky&) const = default;

    // The colour seen looking along direction (unit length), with the sun toward towardSun.
    Color colourToward(Vec3 direction, Vec3 towardSun) const;
};

}  // namespace engine
