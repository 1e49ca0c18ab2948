/*
 * Advances the world by the same fixed step on every frame, however long the frame really took;
 * the clock only decides how long to sleep afterwards. The rate set by setSpeed links the two
 * halves of a frame: nextFrame starts the clock's frame and keepToSpeed waits out the rest, and at
 * rate 0 both skip the clock.
 */
#include "engine/core/app/HeadlessLoop.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include "engine/core/ExitSignals.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

HeadlessLoop::HeadlessLoop(World& world) : world_(world), clock_(FrameClock::Clock::now()) {}

bool HeadlessLoop::nextFrame() {
    if (exitRequested()) return false;
    if (framesPerSecond_ > 0) clock_.tick(FrameClock::Clock::now());
    world_.frame(Time::kFixedStep);
    if (++frames_ == 1) world_.log().info(kRunningMessage);
    keepToSpeed();
    return true;
}

// Each frame is kFixedStep of game time, so N times real time is N / kFixedStep frames a second.
void HeadlessLoop::setSpeed(double timesRealTime) {
    // Twice real time is 2 / 0.02 = 100 frames a second; the floor of 1 keeps a tiny positive
    // speed from rounding to 0, which means unlimited.
    framesPerSecond_ =
        timesRealTime > 0.0
            ? std::max(1, static_cast<int>(std::lround(timesRealTime / Time::kFixedStep)))
            : 0;
    // A new clock forgets the due time worked out at the old rate.
    clock_ = FrameClock(FrameClock::Clock::now());
}

bool HeadlessLoop::screenshot(const std::string& file) {
    world_.log().error("No screenshot " + file + " without a window");
    return false;
}

void HeadlessLoop::keepToSpeed() {
    if (framesPerSecond_ <= 0) return;
    auto wait = clock_.waitBeforeNextFrame(framesPerSecond_, FrameClock::Clock::now());
    if (wait > FrameClock::Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

int runHeadless(World& world, int frames) {
    HeadlessLoop loop(world);
    int done = 0;
    while ((frames < 0 || done < frames) && loop.nextFrame()) ++done;
    return 0;
}

}  // namespace engine
