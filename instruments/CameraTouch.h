#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/input/Touch.h"

namespace engine {
class GameObject;
}

// Turns finger drags into a yaw for the orbit cameras. The drag is measured from where the
// finger first touched, so a finger held to one side keeps turning the view. While no touch
// holds the chase rig, the yaw follows the car's heading, so a new drag starts from there.
class CameraTouch : public engine::Component {
  public:
    // ---- Set in the scene (the component sits on a child of the car) ----
    std::vector<engine::GameObject*> Cam;  // the orbit cameras
    float rotSpeed = 0.5f;                 // drag gain
    float dir = -1.0f;                     // drag direction

    // ---- Kept by the component ----
    engine::Touch initTouch{};  // the touch that began the drag; all zero when none
    std::vector<float> rotY;    // yaw in degrees, one per camera
    engine::GameObject* car = nullptr;

    void touchMotion();
    void CamResCheck();
    // Bound to the touch area's press (1) and release (0).
    void TouchOnOff(int touched);

    void start() override;
    void fixedUpdate() override;

  private:
    void turnBy(float dragPixels);
};
