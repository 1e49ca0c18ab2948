#pragma once

#include "engine/core/app/FrameClock.h"
#include "engine/core/app/FrameLoop.h"

namespace engine {

class World;

// The game without a window: frames of a fixed 0.02 s of real time, so a run is the same every
// time, as fast as they go unless a speed is set. Ends on SIGINT or SIGTERM. Logs
// kRunningMessage after its first frame.
class HeadlessLoop : public FrameLoop {
  public:
    explicit HeadlessLoop(World& world);

    bool nextFrame() override;
    void setSpeed(double timesRealTime) override;
    bool hasWindow() const override { return false; }
    // There is nothing to take a picture of: logged, false.
    bool screenshot(const std::string& file) override;

  private:
    void keepToSpeed();

    World& world_;
    FrameClock clock_;
    int framesPerSecond_ = 0;  // 0: as fast as they go
    long frames_ = 0;
};

// Runs the given number of frames headless (LaunchOptions::kUntilClosed: until SIGINT or
// SIGTERM). Returns the process's exit status.
int runHeadless(World& world, int frames);

}  // namespace engine
