/*
 * Tests frame timing with made-up time points handed to the clock, so nothing sleeps and the
 * results are exact. tick() gives the time since the previous tick, while waitBeforeNextFrame()
 * gives how long to sleep for a target rate. Each frame ticks first and then asks for the wait.
 */
#include <gtest/gtest.h>

#include "engine/core/app/FrameClock.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

using Clock = FrameClock::Clock;

TEST(FrameClock, MeasuresTheTimeBetweenFrames) {
    Clock::time_point t0{};
    FrameClock clock(t0);
    EXPECT_FLOAT_EQ(clock.tick(t0 + 16ms), 0.016f);
    // Measured from the previous tick, 50 - 16 = 34 ms, not from the start.
    EXPECT_FLOAT_EQ(clock.tick(t0 + 50ms), 0.034f);
}

TEST(FrameClock, ResumingDropsThePausedTime) {
    Clock::time_point t0{};
    FrameClock clock(t0);
    clock.tick(t0 + 20ms);
    clock.pause(t0 + 30ms);
    EXPECT_FLOAT_EQ(clock.tick(t0 + 5s), 0.0f) << "no frame time while paused";
    clock.resume(t0 + 10s);
    EXPECT_FLOAT_EQ(clock.tick(t0 + 10s + 20ms), 0.020f) << "only the time since resuming";
}

TEST(FrameClock, WaitsToKeepTheTargetFrameRate) {
    Clock::time_point t0{};
    FrameClock clock(t0);
    clock.tick(t0);
    // 80 frames a second leave 12.5 ms for each, and 5 ms are used up, so 7.5 ms remain.
    EXPECT_EQ(clock.waitBeforeNextFrame(80, t0 + 5ms), 12500us - 5ms);
    EXPECT_EQ(clock.waitBeforeNextFrame(80, t0 + 20ms), Clock::duration::zero()) << "late";
    EXPECT_EQ(clock.waitBeforeNextFrame(0, t0), Clock::duration::zero()) << "no target";
    EXPECT_EQ(clock.waitBeforeNextFrame(-1, t0), Clock::duration::zero());
}

// A sleep wakes a little late; those moments must not add up, or 80 frames a second
// becomes 78.
TEST(FrameClock, OversleepingDoesNotLowerTheFrameRate) {
    constexpr auto kOversleep = 300us;
    constexpr auto kWork = 4ms;
    Clock::time_point now{};
    FrameClock clock(now);
    for (int frame = 0; frame < 80; ++frame) {
        clock.tick(now);
        now += kWork;
        // If each frame were timed from its late waking, it would last 12.8 ms and 80 of them
        // 1.024 s, over the limit below.
        now += clock.waitBeforeNextFrame(80, now) + kOversleep;
    }
    EXPECT_LE(now - Clock::time_point{}, 1s + kOversleep);
}

TEST(FrameClock, AFrameThatRanLateIsNotMadeUpFor) {
    Clock::time_point t0{};
    FrameClock clock(t0);
    clock.tick(t0);
    clock.waitBeforeNextFrame(80, t0 + 100ms);
    clock.tick(t0 + 100ms);  // a stall
    // Counted from the late tick at 100 ms, 11.5 ms are left. Keeping the old schedule would give
    // no wait until the lost frames were caught up.
    EXPECT_EQ(clock.waitBeforeNextFrame(80, t0 + 101ms), 12500us - 1ms) << "a full frame again";
}

}  // namespace
