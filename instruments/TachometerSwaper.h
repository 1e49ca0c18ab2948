#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Switches the dashboard between its two outside layouts on a button, and to the interior
// layout while the interior camera view is on. "tach" tells which outside layout shows:
// 0 the first, 1 the second.
class TachometerSwaper : public engine::Component {
  public:
    // ---- Set in the scene ----
    std::vector<engine::GameObject*> Tach1;
    std::vector<engine::GameObject*> Tach2;
    std::vector<engine::GameObject*> Tach3;  // interior layout
    engine::GameObject* TachButton = nullptr;

    // ---- Kept by the swapper ----
    std::int32_t helper = 0;  // 1 while the interior layout shows

    // Bound to TachButton.
    void ChangeTach();
    void SmallTach();

    void start() override;
    void fixedUpdate() override { SmallTach(); }
};
