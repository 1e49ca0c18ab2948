#pragma once

#include "engine/core/Component.h"

namespace engine {
class Light;
}

// A street lamp that fades in at night (after 19:00, before 06:00) and out by day, a tenth of
// its intensity per frame.
class StreetLight : public engine::Component {
  public:
    static constexpr float kFadePerFrame = 0.1f;
    static constexpr float kDusk = 19.0f;  // hours
    static constexpr float kDawn = 6.0f;

    engine::Light* Lamp = nullptr;
    float intensity = 1.0f;  // the lamp at night

    void update() override;
};
