#include "engine/core/render/Sky.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// The disc's edge fades over this fraction of its radius, so it has no stairs.
constexpr float kSunEdge = 0.35f;
// How tightly the glow hugs the sun: the power of the cosine of the angle to it.
constexpr float kGlowTightness = 24.0f;
constexpr float kWideGlowTightness = 3.0f;
constexpr float kWideGlowShare = 0.35f;

Color add(Color a, Color b, float amount) {
    return {a.r + b.r * amount, a.g + b.g * amount, a.b + b.b * amount, 1.0f};
}

Color saturate(Color c) {
    return {clamp01(c.r), clamp01(c.g), clamp01(c.b), 1.0f};
}
}  // namespace

Color Sky::colourToward(Vec3 direction, Vec3 towardSun) const {
    const float up = std::clamp(direction.y, -1.0f, 1.0f);
    if (up <= 0.0f) return haze;
    // The gradient bends up quickly: most of the sky is near the zenith's colour.
    Color c = lerp(horizon, zenith, std::sqrt(up));
    c = lerp(c, haze, std::exp(-up / std::max(hazeHeight, 1e-3f)));
    const float facing = dot(direction, towardSun);
    if (facing > 0.0f) {
        const float glow = sunGlow * (std::pow(facing, kGlowTightness) +
                                      kWideGlowShare * std::pow(facing, kWideGlowTightness));
        c = add(c, sun, glow);
        const float angle = std::acos(std::min(facing, 1.0f)) * kRadToDeg;
        const float inner = sunRadius * (1.0f - kSunEdge);
        const float disc = 1.0f - inverseLerp(inner, sunRadius, angle);
        c = lerp(c, sun, disc);
    }
    return saturate(c);
}

}  // namespace engine
