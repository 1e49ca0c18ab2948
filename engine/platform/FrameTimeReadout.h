#pragma once

#include <vector>

#include "engine/platform/FrameProfile.h"

namespace engine {

class UiFonts;

// The frame-time read-out a player can switch on (F3, or --frame-time from the start): frames
// a second and milliseconds a frame, and where the renderer's frame went pass by pass, each
// smoothed over about half a second, in a band across the top of the screen over everything.
class FrameTimeReadout {
  public:
    FrameTimeReadout(const FrameProfile& profile, const UiFonts& fonts, bool shown)
        : profile_(profile), fonts_(fonts), shown_(shown) {}

    void toggle() { shown_ = !shown_; }
    bool shown() const { return shown_; }

    // Once a frame, inside ImGui's frame, with the real time the last frame took.
    void draw(float frameSeconds);

  private:
    void follow(float frameSeconds);

    const FrameProfile& profile_;
    const UiFonts& fonts_;
    bool shown_;
    float frameMs_ = 0.0f;
    std::vector<PassTime> passes_;
};

}  // namespace engine
