/*
 * Computes one shake's offset from its age. update() advances the age and the position on the
 * noise curve, and current() multiplies six noise channels by magnitude, fade strength and the
 * per-axis influences. Reading the offset changes nothing, so only update() moves the shake on.
 */
#include "engine/core/CameraShake.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace engine {

namespace {
// Channels start far apart on the noise curve so the six axes do not move together.
constexpr float kStartSpread = 1000.0f;
}  // namespace

CameraShake::CameraShake(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                         Random& random)
    : magnitude_(std::max(magnitude, 0.0f)),
      roughness_(std::max(roughness, 0.0f)),
      fadeInTime_(std::max(fadeInTime, 0.0f)),
      fadeOutTime_(std::max(fadeOutTime, 0.0f)),
      noise_(static_cast<std::uint32_t>(random.range(0, 1 << 30))) {
    for (float& s : start_) s = random.range(0.0f, kStartSpread);
}

ShakeOffset CameraShake::update(float dt) {
    if (dt > 0.0f && !finished()) {
        age_ += dt;
        // Roughness sets the speed along the curve: at roughness 10, a step of 0.02 s moves 0.2
        // cells.
        tick_ += dt * roughness_;
    }
    return current();
}

float CameraShake::strength() const {
    if (age_ < fadeInTime_) return age_ / fadeInTime_;
    float sinceFadeIn = age_ - fadeInTime_;
    if (fadeOutTime_ <= 0.0f) return 0.0f;
    return std::max(0.0f, 1.0f - sinceFadeIn / fadeOutTime_);
}

bool CameraShake::finished() const {
    return age_ >= fadeInTime_ + fadeOutTime_;
}

float CameraShake::channel(int index) const {
    return noise_.sample(start_[static_cast<std::size_t>(index)] + tick_);
}

ShakeOffset CameraShake::current() const {
    float amount = magnitude_ * strength();
    ShakeOffset offset;
    offset.position = Vec3{channel(0) * positionInfluence.x, channel(1) * positionInfluence.y,
                           channel(2) * positionInfluence.z} *
                      amount;
    offset.rotation = Vec3{channel(3) * rotationInfluence.x, channel(4) * rotationInfluence.y,
                           channel(5) * rotationInfluence.z} *
                      amount;
    return offset;
}

}  // namespace engine
