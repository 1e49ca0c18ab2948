#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/input/KeyCode.h"

namespace engine {
class Light;
}

// Test aid without touch controls: each press of the key switches the lights on or off.
class on_off_light : public engine::Component {
  public:
    std::vector<engine::Light*> lights;                // Scene.
    engine::KeyCode keyboard = engine::KeyCode::None;  // Scene.

    void update() override;
};
