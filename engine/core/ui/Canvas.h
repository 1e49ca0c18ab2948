#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/ui/Rect.h"

namespace engine {

// The root of a user interface: widgets below it are laid out in reference units and the
// canvas scales them to the screen, following the screen's width, its height or a blend.
class Canvas : public Component {
  public:
    Vec2 referenceResolution{1280.0f, 720.0f};
    // 0 scales with the width, 1 with the height, values between blend the two.
    float matchWidthOrHeight = 0.5f;
    // Canvases with a higher order are drawn later and take touches first.
    int sortingOrder = 0;

    // Pixels per reference unit for a screen of this size.
    static float scaleFor(Vec2 screen, Vec2 reference, float matchWidthOrHeight);

    Vec2 screenSize() const;
    float scaleFactor() const {
        return scaleFor(screenSize(), referenceResolution, matchWidthOrHeight);
    }
    Rect screenRect() const { return {0.0f, 0.0f, screenSize().x, screenSize().y}; }
};

}  // namespace engine
