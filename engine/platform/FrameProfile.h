#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

// The time of one part of a drawn frame.
struct PassTime {
    std::string name;
    double milliseconds = 0.0;
};

// Where the renderer's frames go: each pass (the 3D scene, each render texture such as the
// minimap or the mirror, the interface) from its start to its end, the renderer's own work
// before drawing, and the rest (the swap), averaged over the frames since the last reset.
class FrameProfile {
  public:
    static constexpr const char* kSync = "sync";        // mirroring the scene, the interface's list
    static constexpr const char* kPresent = "present";  // what the passes leave: the swap

    // Waiting for each pass to be drawn before the next one starts charges every pass with its
    // own drawing: a software renderer otherwise draws a pass while the next is being set up.
    // It costs a little of the frame rate, so it is for measuring only.
    void setFinishEachPass(bool finish) { finishEachPass_ = finish; }
    bool finishEachPass() const { return finishEachPass_; }

    void beginFrame();
    // The renderer's work so far in this frame is done; the passes follow.
    void beginDrawing();
    void beginPass();
    void endPass(const std::string& name);
    void endFrame();

    // The last frame's parts, in the order they were drawn.
    const std::vector<PassTime>& lastFrame() const { return last_; }
    // Each part's mean since the last reset, in the order they first appeared.
    std::vector<PassTime> average() const;
    void reset();

  private:
    using Clock = std::chrono::steady_clock;
    void add(const std::string& name, Clock::duration time);

    bool finishEachPass_ = false;
    Clock::time_point frameStart_, drawStart_, passStart_;
    Clock::duration inPasses_{};
    std::vector<PassTime> current_, last_, totals_;
    long frames_ = 0;
};

}  // namespace engine
