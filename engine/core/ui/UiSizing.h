#pragma once

#include <algorithm>

namespace engine {

// The sizes a layout keeps to on one screen, in pixels: what a reference unit comes to for
// the screen's shape, the least side of anything a finger presses, the least font size, and
// the room left at the screen's edges and between widgets.
struct UiSizing {
    float scale = 1.0f;  // pixels per reference unit
    float fingerPx = 0.0f;
    float textPx = 0.0f;
    float marginPx = 0.0f;
    float gapPx = 0.0f;

    // Pixels per unit for a widget whose smallest finger target is minTouch units across and
    // whose smallest text is minFont units (0 for none): the scale, raised as far as they need.
    float scaleFor(float minTouch, float minFont) const {
        float s = scale;
        if (minTouch > 0.0f) s = std::max(s, fingerPx / minTouch);
        if (minFont > 0.0f) s = std::max(s, textPx / minFont);
        return s;
    }
};

}  // namespace engine
