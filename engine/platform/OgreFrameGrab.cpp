/*
 * Copies the render window's pixels into an RgbImage, either when a frame is queued and a grab is
 * pending or directly through read.
 */
#include "engine/platform/OgreFrameGrab.h"

#include <OgreRenderWindow.h>

#include <cstdint>
#include <vector>

namespace engine {

bool OgreFrameGrab::frameRenderingQueued(const Ogre::FrameEvent&) {
    if (wanted_) {
        // Cleared before reading, so one request takes one frame; a later grab replaces the
        // picture kept here.
        wanted_ = false;
        grabbed_ = read(window_);
    }
    return true;
}

RgbImage OgreFrameGrab::read(Ogre::RenderWindow& window) {
    RgbImage image;
    image.width = int(window.getWidth());
    image.height = int(window.getHeight());
    // Read as RGBA, the one format every render system (GLES2 too) can copy out.
    std::vector<std::uint8_t> rgba(size_t(image.width) * image.height * 4);
    Ogre::PixelBox box(image.width, image.height, 1, Ogre::PF_BYTE_RGBA, rgba.data());
    window.copyContentsToMemory(Ogre::Box(0, 0, image.width, image.height), box);
    // Four bytes a pixel become three, without alpha: a 2 by 1 window reads 8 bytes and keeps 6.
    image.pixels.reserve(rgba.size() / 4 * 3);
    for (size_t i = 0; i < rgba.size(); i += 4)
        image.pixels.insert(image.pixels.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
    return image;
}

}  // namespace engine
