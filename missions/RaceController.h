#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Holds the track race's computer cars (the objects tagged "AIcar" when the scene starts)
// until the start countdown writes "RaceStart" = 1, then releases them all in the next frame,
// once. Their drivers are switched off until then, so they stand where the grid put them.
class RaceController : public engine::Component {
  public:
    bool RaceStarted = false;
    std::vector<engine::GameObject*> AIcars;
    // ---- Set in the scene ----
    // A test aid: the race starts at once, without waiting for the countdown.
    bool TestStart = false;

    void start() override;
    void update() override;

  private:
    void switchDrivers(bool on);
};
