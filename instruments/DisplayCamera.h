#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
}

// The garage turntable: turns the camera's pivot about the vertical at a steady rate, stops
// at a close-up pose while the shop previews a car, and hands the camera to its animator for
// the car's detail view.
class DisplayCamera : public engine::Component {
  public:
    static constexpr engine::Vec3 kCloseUpPosition{-27.62f, 1.012f, 3.65f};
    static constexpr float kCloseUpYaw = 69.0f;

    // ---- Set in the scene ----
    float StartPos = 0.0f;             // degrees
    float RotateSpeed = 0.0f;          // degrees per second
    engine::Animator* anim = nullptr;  // its "on" selects the detail view

    // ---- Kept by the turntable ----
    float CamMove = 0.0f;  // degrees
    bool StopRot = false;

    // The shop shows (1) or hides (0) its car-browsing arrows.
    void Preview(int k);
    // Bound to the detail-view button.
    void DisplayAnim();
    void SetCam();

    void start() override;
    void fixedUpdate() override;
};
