#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/input/KeyCode.h"

namespace engine {
class Light;
}

// Test aid without touch controls: two keys work the lights, which change state on every
// press and every release of either key, so a light that starts off is lit while a key is
// held.
class brake_light : public engine::Component {
  public:
    std::vector<engine::Light*> lights;                 // Scene.
    engine::KeyCode keyboard = engine::KeyCode::None;   // Scene.
    engine::KeyCode keyboard2 = engine::KeyCode::None;  // Scene.

    void update() override;
};
