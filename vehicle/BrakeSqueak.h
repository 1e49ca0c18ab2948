#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

// The squeal of brakes held above 200 km/h.
class BrakeSqueak : public engine::Component {
  public:
    static constexpr float kSquealKph = 200.0f;

    engine::AudioSource* squeak = nullptr;  // Scene.

    void update() override;
};
