#pragma once

#include <array>

#include "engine/core/Component.h"
#include "services/Achievements.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine

class PressSound;

// The trophies view of the main menu: which level achievements the games service has
// unlocked, and the best level on the leaderboard. Read from the service each time it opens.
class Trophies : public engine::Component {
  public:
    static constexpr size_t kCount = Achievements::kLevels.size();

    // ---- Set in the scene ----
    engine::Animator* anim = nullptr;
    std::array<engine::Image*, kCount> badges{};  // one per achievement, in level order
    std::array<engine::Text*, kCount> states{};
    engine::Text* best = nullptr;
    PressSound* press = nullptr;

    // Bound to the trophies button and the view's close button.
    void OpenClose();
    void Refresh();
};
