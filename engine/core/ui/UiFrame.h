#pragma once

#include "engine/core/ui/Rect.h"

namespace engine {

// A widget as laid out on the screen this frame: its rectangle in pixels, the pixels per
// reference unit its children use (the canvas scale times any animated scale above), and
// the opacity its fading panels leave it.
struct UiFrame {
    Rect rect;
    float pixelsPerUnit = 1.0f;
    float alpha = 1.0f;
    // Inside a list, only the part within the list's rectangle (clip) shows and takes touches.
    bool clipped = false;
    Rect clip;
    // This widget clips its children to its own rectangle.
    bool clipsChildren = false;

    // Shown and touchable at this point.
    bool reaches(Vec2 point) const {
        return rect.contains(point) && (!clipped || clip.contains(point));
    }

    // Faded out or scaled to nothing: not drawn and not touched.
    bool hidden() const { return alpha <= 0.0f || pixelsPerUnit <= 0.0f; }
};

}  // namespace engine
