#pragma once

#include <functional>

#include "engine/core/script/ScenarioInput.h"

namespace engine {

class FrameLoop;
class World;

// What a scenario's commands act on while it runs: the world, the loop that runs its frames,
// the scenario's hands on the input, and waits counted in game time.
class ScenarioContext {
  public:
    // A wait that sees no game time pass for this many frames in a row (the time scale is 0)
    // can never end: it stops the run instead of hanging it.
    static constexpr int kMostFrozenFrames = 500;

    // Both must outlive the context.
    ScenarioContext(World& world, FrameLoop& loop);

    World& world() const { return world_; }
    FrameLoop& loop() const { return loop_; }
    ScenarioInput& input() { return input_; }

    // Runs one frame; throws ScenarioFailure when the game ends first.
    void frame();
    // Runs frames until this much game time has passed.
    void wait(double seconds);
    // Runs frames until `done` is true, checked before each, or this much game time has
    // passed. Returns whether it came true.
    bool waitUntil(const std::function<bool()>& done, double seconds);

    void countExpectation() { ++expectations_; }
    int expectations() const { return expectations_; }
    long frames() const { return frames_; }

  private:
    World& world_;
    FrameLoop& loop_;
    ScenarioInput input_;
    int expectations_ = 0;
    long frames_ = 0;
};

}  // namespace engine
