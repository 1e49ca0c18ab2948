#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class MainMenu;

// First-time help. In the main menu (menu 0) it opens the customisation panel on the very
// first visit. In a level (menu 1) it shows, on the first stage ever started, eight pages on
// the driving controls while the level stands still and silent.
class Tutorial : public engine::Component {
  public:
    static constexpr int kMainMenu = 0;
    static constexpr int kLevel = 1;
    static constexpr int kPageCount = 8;
    static constexpr float kFirstPageDelay = 0.5f;  // seconds of game time

    // ---- Set in the scene ----
    std::int32_t menu = kMainMenu;
    MainMenu* mm = nullptr;
    engine::GameObject* menuBg = nullptr;
    engine::Text* title = nullptr;
    engine::Text* textBody = nullptr;
    engine::Text* textButton = nullptr;
    engine::GameObject* btn = nullptr;

    // ---- Kept by the tutorial ----
    bool startTutNow = false;
    std::int32_t step = 0;

    void start() override;
    void update() override;
    void TutorialSet();
    // Bound to the page button.
    void ButtonPress();

  private:
    engine::Sequence showFirstPage();
    void showPage();
    void finish();
};
