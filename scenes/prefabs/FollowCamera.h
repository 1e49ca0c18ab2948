#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// A plain camera that trails a car: behind it along its heading, a little above, looking at
// it. It keeps to its place smoothly, so bumps and turns do not shake the picture. It stands
// in until the chase camera is fitted to a scene.
class FollowCamera : public engine::Component {
  public:
    engine::GameObject* target = nullptr;
    float distance = 7.0f;    // behind the target, m
    float height = 2.4f;      // above the target's origin, m
    float lookHeight = 0.9f;  // the point looked at, above the target's origin, m
    float followRate = 5.0f;  // how fast it closes on its place, per second

    void start() override;
    void lateUpdate() override;

  private:
    engine::Vec3 placeBehind() const;
    void lookAtTarget();
};
