#pragma once

#include <chrono>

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
    Clock::duration waitBeforeNextFrame(int framesPerSecond, Clock::time_point now) const;

  private:
    Clock::time_point last_;
    bool paused_ = false;
};

}  // namespace engine
