#pragma once

#include "engine/core/script/Scenario.h"

namespace engine {

class FrameLoop;
class World;

// Plays a scenario in a world, through the loop that runs its frames, one step after another.
// The first step that fails stops the run: the log says the file, the line and why. At the end
// the log says what was run: lines, expectations, game time and real time.
class ScenarioRunner {
  public:
    static constexpr int kPassed = 0;
    static constexpr int kFailed = 1;

    // Both must outlive the runner.
    ScenarioRunner(World& world, FrameLoop& loop);

    // kPassed when every step ran and every expectation held, else kFailed.
    int run(const Scenario& scenario);

  private:
    World& world_;
    FrameLoop& loop_;
};

}  // namespace engine
