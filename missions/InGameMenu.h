#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
}  // namespace engine
class Gearbox;

// Opens and closes a level's slide-in panels, restarts the level and returns to the main
// menu behind a loading screen. An open panel holds the car's brake.
class InGameMenu : public engine::Component {
  public:
    // ---- Set in the scene ----
    std::vector<engine::Animator*> Menu;  // the level's panels; flag "on" shows one
    engine::AudioSource* woosh = nullptr;
    engine::GameObject* LoadingScreen = nullptr;
    // The car's gear selector: a panel opened with OpenMenu puts it in reverse the way its
    // own R button does, so the selector shows what the gearbox is in. Without one only the
    // "Drive" key is written.
    Gearbox* gearbox = nullptr;

    void OpenCloseMenu(std::int32_t menu);
    void OpenMenu(std::int32_t menu);
    void Replay();
    void MainMenu();

  private:
    engine::Animator* panel(std::int32_t menu);
    void selectReverse();
    engine::Sequence Load();
};
