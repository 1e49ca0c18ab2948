#pragma once

#include <array>

#include "engine/core/GradientNoise.h"
#include "engine/core/Math.h"

namespace engine {

class Random;

// How far a shake moves the camera at one moment.
struct ShakeOffset {
    Vec3 position;  // metres, in the camera's parent space
    Vec3 rotation;  // Euler degrees (pitch, yaw, roll)
};

// One camera shake: smooth noise whose strength rises over the fade-in time and falls over
// the fade-out time. Magnitude scales the swing, roughness is how many noise cells pass per
// second (higher is more jittery). Smooth noise, not random jumps, so the camera wobbles
// instead of teleporting from frame to frame.
class CameraShake {
  public:
    // Each shake's noise curves start at their own place, drawn from the engine's random source.
    CameraShake(float magnitude, float roughness, float fadeInTime, float fadeOutTime,
                Random& random);

    // Metres of movement and degrees of rotation per unit of magnitude at full strength.
    Vec3 positionInfluence{0.15f, 0.15f, 0.15f};
    Vec3 rotationInfluence{1.0f, 1.0f, 1.0f};

    // Advances the shake by dt seconds and returns its offset at the new moment.
    ShakeOffset update(float dt);
    ShakeOffset current() const;
    // 0 before and after the shake, 1 at its peak.
    float strength() const;
    bool finished() const;

    float magnitude() const { return magnitude_; }
    float roughness() const { return roughness_; }
    float fadeInTime() const { return fadeInTime_; }
    float fadeOutTime() const { return fadeOutTime_; }

  private:
    static constexpr int kChannels = 6;  // three position axes, three rotation axes
    float channel(int index) const;

    float magnitude_;
    float roughness_;
    float fadeInTime_;
    float fadeOutTime_;
    float age_ = 0.0f;
    float tick_ = 0.0f;
    GradientNoise noise_;
    std::array<float, kChannels> start_{};
};

}  // namespace engine
