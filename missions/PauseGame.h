#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// Pauses and resumes a level by freezing time and muting the sound, restarts it and returns
// to the main menu behind a loading screen. A pause remembers the time scale and the volume
// it found and a resume gives exactly those back: a level that was already frozen (a result
// panel, a race waiting for its laps) stays frozen after the pause panel closes.
class PauseGame : public engine::Component {
  public:
    // ---- Set in the scene ----
    engine::Animator* anim = nullptr;  // the pause panel; its flag "on" shows it
    engine::GameObject* LoadingScreen = nullptr;

    // res: 0 pauses, 1 resumes.
    void Pause(std::int32_t res);
    void toMenu();
    void Replay();

    bool paused() const { return paused_; }

    void start() override;

  private:
    engine::Sequence Load(std::int32_t lvl);
    void freeze();
    void unfreeze();

    bool paused_ = false;
    float heldTimeScale_ = 1.0f;
    float heldVolume_ = 1.0f;
};
