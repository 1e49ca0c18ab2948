#pragma once

#include <OgreTexture.h>

#include <optional>

#include "engine/core/ui/Picture.h"
#include "engine/core/ui/Rect.h"

struct ImFontAtlas;

namespace engine {

// Room in ImGui's font atlas for the interface's pictures. Pictures and letters then share one
// texture, and ImGui draws a whole screen of buttons, dials and captions in a few batches
// instead of one per picture: a software renderer pays for every draw as much as for a
// picture's worth of pixels. Pictures are copied in as they are first asked for, in rows.
class ImGuiPictureAtlas {
  public:
    // Reserves the room: before the atlas is built.
    explicit ImGuiPictureAtlas(ImFontAtlas& atlas);

    // The atlas has been built and uploaded as this texture.
    void attach(Ogre::TexturePtr texture);
    // Copies the picture into the room left and gives its place in the atlas's texture
    // coordinates; none once it no longer fits, or without a texture.
    std::optional<Rect> place(const Picture& picture);

  private:
    ImFontAtlas& atlas_;
    int area_;  // the reserved rectangle's index in the atlas
    Ogre::TexturePtr texture_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;  // the room, in texels
    int rowX_ = 0, rowY_ = 0, rowHeight_ = 0;          // the next place, within the room
};

}  // namespace engine
