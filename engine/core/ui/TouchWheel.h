#pragma once

#include <string>

#include "engine/core/ui/Selectable.h"

namespace engine {

class VirtualAxis;

// An on-screen steering wheel. The finger that grabs it turns it by going round its centre;
// let go, it turns back to the centre. Its turn, as a fraction of full lock (-1 left .. 1
// right), is the value of a named axis of the touch-input layer.
class TouchWheel : public Selectable {
  public:
    std::string axisName = "Horizontal";
    float maxAngle = 180.0f;     // degrees of turn at full lock
    float returnSpeed = 720.0f;  // degrees per second back to the centre once released
    // A finger this close to the centre (a fraction of the wheel's radius) gives no direction.
    float deadRadius = 0.15f;

    // Degrees clockwise.
    float angle() const { return angle_; }

    void onEnable() override;
    // A hidden wheel lets go of the steering: the car must not keep turning behind a menu.
    void onDisable() override;
    void update() override;

  protected:
    void pressStarted(const Touch& touch) override;
    void fingerMoved(const Touch& touch) override;

  private:
    // Direction of a point from the wheel's centre, degrees clockwise from straight up; false
    // when the point is too near the centre to tell.
    bool directionOf(Vec2 point, float& degrees) const;
    void show();

    VirtualAxis* axis_ = nullptr;
    int finger_ = 0;
    float angle_ = 0.0f;
    float lastDirection_ = 0.0f;
    bool hasDirection_ = false;
};

}  // namespace engine
