#pragma once

#include <string>

namespace engine {

// The game's loop, one frame at a time, for a caller that decides between frames what happens
// next: a scenario presses a pedal, waits, checks the speed. The headless loop and the window
// each run the frame exactly as they do in play.
class FrameLoop {
  public:
    virtual ~FrameLoop() = default;

    // Runs the next frame of the game; false when the game must end instead (the window was
    // closed, SIGINT or SIGTERM arrived).
    virtual bool nextFrame() = 0;
    // Frames this many times faster than real time; 0 runs them as fast as they go.
    virtual void setSpeed(double timesRealTime) = 0;
    virtual bool hasWindow() const = 0;
    // Writes a PNG of what the window shows now; false, with the reason logged, when it cannot.
    virtual bool screenshot(const std::string& file) = 0;
};

}  // namespace engine
