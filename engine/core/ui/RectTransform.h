#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"
#include "engine/core/ui/Rect.h"

namespace engine {

// Where a widget sits inside its parent's rectangle. Anchors and pivot are fractions of the
// parent (0,0 top-left, 1,1 bottom-right); position and size are in the canvas's reference
// units. With both anchors at one point the widget has a fixed size placed relative to that
// point; with anchors apart it stretches with its parent, sizeDelta adding to the span.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;  // of the pivot, from the anchors' reference point
    Vec2 sizeDelta{100.0f, 100.0f};
    // Degrees clockwise about the pivot; turns the picture only, touches use the rectangle.
    float rotation = 0.0f;
    // Children show, and take touches, only inside this widget's rectangle (a list's rows).
    bool clipsChildren = false;
    // Grows the widget and everything in it about its pivot: its size, its children and their
    // text, as if the reference units inside it were this much larger.
    float scale = 1.0f;

    // Fills the parent, inset by nothing.
    void stretchToParent();
    // A fixed size, pivot and anchors at one point of the parent (0,0 top-left .. 1,1).
    void place(Vec2 anchor, Vec2 position, Vec2 size);

    // The rectangle this widget gets inside the given parent rectangle, before any animation.
    Rect layout(const Rect& parent, float pixelsPerUnit) const;
    // On the screen, in pixels, with the panels above it as they are animated now.
    // An empty rectangle when the widget is under no canvas.
    Rect screenRect() const;
};

}  // namespace engine
