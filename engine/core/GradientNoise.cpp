#include "engine/core/GradientNoise.h"

#include <cmath>

namespace engine {

namespace {

// Quintic fade: the curve and its first two derivatives are continuous across lattice points.
float fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

// A well-mixed 32-bit hash, so neighbouring lattice points get unrelated slopes.
std::uint32_t mix(std::uint32_t h) {
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// A 1D gradient curve peaks at half its largest slope; this brings the peaks to about ±1.
constexpr float kAmplitudeScale = 2.0f;

}  // namespace

float GradientNoise::gradient(std::int32_t i) const {
    std::uint32_t h = mix(static_cast<std::uint32_t>(i) * 0x9e3779b9U ^ seed_);
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

float GradientNoise::sample(float x) const {
    float cell = std::floor(x);
    auto i = static_cast<std::int32_t>(cell);
    float t = x - cell;
    float left = gradient(i) * t;
    float right = gradient(i + 1) * (t - 1.0f);
    return (left + (right - left) * fade(t)) * kAmplitudeScale;
}

}  // namespace engine
