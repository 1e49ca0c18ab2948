/*
 * Places a widget inside its parent's rectangle from anchors, pivot, position and size, and gets
 * the on-screen rectangle from UiLayout, which applies that placement down the chain of parents.
 */
#include "engine/core/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/UiLayout.h"

namespace engine {

void RectTransform::stretchToParent() {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::place(Vec2 anchor, Vec2 position, Vec2 size) {
    anchorMin = anchorMax = pivot = anchor;
    anchoredPosition = position;
    sizeDelta = size;
}

Rect RectTransform::layout(const Rect& parent, float pixelsPerUnit) const {
    Vec2 lo = parent.min() + parent.size().scaled(anchorMin);
    Vec2 hi = parent.min() + parent.size().scaled(anchorMax);
    // Only sizeDelta is scaled, as the span is already in pixels: a parent 400 wide, anchors at 0
    // and 1, sizeDelta -20 and 2 pixels per unit give 400 - 40 = 360.
    Vec2 size = (hi - lo) + sizeDelta * pixelsPerUnit;
    Vec2 pivotAt = lo + (hi - lo).scaled(pivot) + anchoredPosition * pixelsPerUnit;
    Vec2 topLeft = pivotAt - size.scaled(pivot);
    return {topLeft.x, topLeft.y, size.x, size.y};
}

Rect RectTransform::screenRect() const {
    auto frame = UiLayout::frameOf(gameObject());
    return frame ? frame->rect : Rect{};
}

}  // namespace engine
