#pragma once

#include <chrono>
#include <optional>

namespace engine {

// Real time between frames for a game loop that can be paused: the time spent paused is
// never handed to the next frame, so resuming does not fast-forward the game. Also says how
// long to wait to keep to a target frame rate.
class FrameClock {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FrameClock(Clock::time_point start) : last_(start) {}

    // Seconds since the previous frame began (or since the clock resumed).
    float tick(Clock::time_point now);
    void pause(Clock::time_point now);
    void resume(Clock::time_point now);
    bool paused() const { return paused_; }

    // How long to wait before starting the next frame to run at framesPerSecond;
    // zero when the frame already took that long or no rate is asked for (0 or less).
    Clock::duration waitBeforeNextFrame(int framesPerSecond, Clock::time_point now);

  private:
    // When the next frame is due, and the frame length it was worked out with.
    struct Schedule {
        Clock::time_point due;
        Clock::duration frame;
    };

    Clock::time_point last_;
    // When the current frame was due to begin: frames are counted from there rather than
    // from when they did begin, so the little a sleep oversleeps does not add up and
    // lower the rate.
    Clock::time_point frameDue_ = last_;
    std::optional<Schedule> next_;
    bool paused_ = false;
};

}  // namespace engine
