#pragma once

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Raises and lowers the car's visible body on its air suspension while a ride-height button
// is held ("RideH"), one small step per frame between the lowest position and full height,
// and reports with "AirDone" when the body rests at either end.
class AirSuspension : public engine::Component {
  public:
    static constexpr float kFullHeight = 0.055f;
    static constexpr float kStepPerFrame = 0.0005f;

    float ps = 0.0f;                   // body height above its base
    engine::GameObject* tr = nullptr;  // the body that moves. Scene.

    void start() override;
    void update() override;
};
