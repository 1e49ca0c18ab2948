#pragma once

#include <OgreFrameListener.h>

#include <optional>

#include "engine/platform/PngFile.h"

namespace Ogre {
class RenderWindow;
}

namespace engine {

// Copies the window's picture of a frame once it is drawn and before it is swapped onto the
// screen, when asked to: the frame as drawn, whatever the window system leaves in the window
// afterwards (nothing, on the first frame of a window just opened).
class OgreFrameGrab : public Ogre::FrameListener {
  public:
    explicit OgreFrameGrab(Ogre::RenderWindow& window) : window_(window) {}

    // The next frame drawn is kept.
    void grabNext() { wanted_ = true; }
    const std::optional<RgbImage>& grabbed() const { return grabbed_; }

    bool frameRenderingQueued(const Ogre::FrameEvent& event) override;

    // What the window holds now.
    static RgbImage read(Ogre::RenderWindow& window);

  private:
    Ogre::RenderWindow& window_;
    bool wanted_ = false;
    std::optional<RgbImage> grabbed_;
};

}  // namespace engine
