/*
 * Runs the game frame by frame for a scenario and measures its waits in game time. Every wait goes
 * through waitUntil, which calls frame, so closing the game or a stopped clock ends a wait with
 * ScenarioFailure.
 */
#include "engine/core/script/ScenarioContext.h"

#include "engine/core/World.h"
#include "engine/core/app/FrameLoop.h"
#include "engine/core/script/ScenarioFailure.h"

namespace engine {

namespace {
// Game time adds up in float frame times: a second of 0.02 s frames falls short of 1 by a hair.
constexpr double kTimeTolerance = 1e-4;
}  // namespace

ScenarioContext::ScenarioContext(World& world, FrameLoop& loop)
    : world_(world), loop_(loop), input_(world) {}

void ScenarioContext::frame() {
    if (!loop_.nextFrame()) throw ScenarioFailure("the game was closed before the scenario ended");
    ++frames_;
}

void ScenarioContext::wait(double seconds) {
    waitUntil([] { return false; }, seconds);
}

bool ScenarioContext::waitUntil(const std::function<bool()>& done, double seconds) {
    const double start = world_.time().time;
    int frozen = 0;
    while (!done()) {
        // The condition was tested just before, so one that comes true on the last frame still
        // counts. With 0 seconds this returns before running a frame.
        if (world_.time().time - start + kTimeTolerance >= seconds) return false;
        double before = world_.time().time;
        frame();
        // A single frame that moves the clock resets the count; only an unbroken run of frozen
        // frames gives up.
        frozen = world_.time().time > before ? 0 : frozen + 1;
        if (frozen >= kMostFrozenFrames)
            throw ScenarioFailure("game time has stood still for " +
                                  std::to_string(kMostFrozenFrames) +
                                  " frames (the time scale is 0): the wait cannot end");
    }
    return true;
}

}  // namespace engine
