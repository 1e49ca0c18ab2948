#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class VirtualAxis;
}

// Left and right steering buttons: while one is held the steering axis moves towards full
// lock, and after release it returns to centre. E and Q on a keyboard do the same.
class SmoothSteering : public engine::Component {
  public:
    std::string axisName = "Horizontal";  // the car steers by this axis. Scene.
    engine::VirtualAxis* axis = nullptr;  // registered with the touch-input layer at start
    std::int32_t direction = 1;           // +1 right, -1 left: the last direction pressed
    float steerSpeed = 0.04f;             // axis change per frame while held
    float steerSpeedBack = 0.05f;         // axis change per frame towards centre
    std::int32_t steer = 0;               // 1 while a steering button is held

    // Button handlers.
    void pressSteer(std::int32_t dir);
    void dePressSteer();

    void start() override;
    void update() override;

  private:
    void keyboard();
    float returnToCentre(float v) const;
};
