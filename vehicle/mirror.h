#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// The button that shows and hides the rear-view mirror. The first press shows it.
class mirror : public engine::Component {
  public:
    engine::GameObject* Mirror = nullptr;  // Scene.
    std::int32_t show = 0;                 // 1 while the mirror is shown

    // Button handler.
    void MirrorShow();
};
