/*
 * Stacks the active children as rows of equal height, shifted up by scroll_, and lets a finger
 * drag them. update tracks one finger in drag_ and hands its movement to follow, which scrolls
 * through setScroll; lateUpdate then clamps and arranges once more. Scroll, row heights and drag
 * distance are in the list's own units, so finger movement in pixels is divided by pixelsPerUnit
 * first.
 */
#include "engine/core/ui/ListView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/core/ui/UiLayout.h"

namespace engine {

void ListView::onEnable() {
    rect_ = gameObject().getComponent<RectTransform>();
    if (rect_) rect_->clipsChildren = true;
    arrange();
}

int ListView::activeRows() const {
    int rows = 0;
    for (const GameObject* child : gameObject().children())
        if (child->activeSelf()) ++rows;
    return rows;
}

float ListView::contentHeight() const {
    int rows = activeRows();
    // Three rows of 40 with spacing 5 come to 130, so in a view of 100 the scroll can reach 30.
    return rows == 0 ? 0.0f : rows * rowHeight + (rows - 1) * spacing;
}

float ListView::viewHeight() const {
    auto frame = UiLayout::frameOf(gameObject());
    if (frame && frame->pixelsPerUnit > 0.0f) return frame->rect.height / frame->pixelsPerUnit;
    return rect_ ? rect_->sizeDelta.y : 0.0f;
}

float ListView::maxScroll() const {
    return std::max(0.0f, contentHeight() - viewHeight());
}

void ListView::setScroll(float scroll) {
    scroll_ = std::clamp(scroll, 0.0f, maxScroll());
    arrange();
}

void ListView::scrollTo(const GameObject& row) {
    float top = 0.0f;
    for (const GameObject* child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        if (child == &row) break;
        top += rowHeight + spacing;
    }
    float bottom = top + rowHeight;
    // Moves no further than needed: from scroll 0, a row spanning 90 to 130 in a view of 100 gives
    // scroll 30, and a row already in full view changes nothing.
    if (top < scroll_)
        setScroll(top);
    else if (bottom > scroll_ + viewHeight())
        setScroll(bottom - viewHeight());
}

void ListView::update() {
    auto* input = world().findService<Input>();
    auto frame = UiLayout::frameOf(gameObject());
    if (!input || !frame || frame->pixelsPerUnit <= 0.0f) return;
    for (const Touch& touch : input->touches()) {
        // A drag begins only with a touch that starts on the list, and further fingers are ignored
        // until the first one ends.
        if (touch.phase == TouchPhase::Began && !drag_ && frame->reaches(touch.position))
            drag_ = Drag{touch.fingerId};
        else if (drag_ && touch.fingerId == drag_->fingerId)
            follow(touch, frame->pixelsPerUnit);
    }
}

void ListView::follow(const Touch& touch, float pixelsPerUnit) {
    if (touch.ending()) {
        drag_.reset();
        return;
    }
    float moved = touch.deltaPosition.y / pixelsPerUnit;
    drag_->travelled += std::fabs(moved);
    // travelled sums absolute movement, so 6 up and 6 down count as 12. A list that fits its view
    // never takes the finger from the rows. The cancel is sent once per drag, as scrolling stays
    // true until the drag ends.
    if (!drag_->scrolling && drag_->travelled >= dragThreshold && maxScroll() > 0.0f) {
        drag_->scrolling = true;
        if (auto* events = world().findService<UiEvents>()) events->cancelFinger(touch);
    }
    // A finger moving up moves the rows up with it.
    if (drag_->scrolling) setScroll(scroll_ - moved);
}

// Each frame after the menus have shown or hidden rows, so the column has no gaps.
void ListView::lateUpdate() {
    // Hiding rows shortens the content, so a scroll that was in range before can now lie past the
    // end.
    scroll_ = std::clamp(scroll_, 0.0f, maxScroll());
    arrange();
}

void ListView::arrange() {
    float top = -scroll_;
    for (GameObject* child : gameObject().children()) {
        if (!child->activeSelf()) continue;
        auto* rt = child->getComponent<RectTransform>();
        if (!rt) rt = &child->addComponent<RectTransform>();
        // Anchored to both sides with a sizeDelta.x of 0, a row is as wide as the list. The top
        // anchor and pivot make anchoredPosition.y the distance down from the list's top edge.
        rt->anchorMin = {0.0f, 0.0f};
        rt->anchorMax = {1.0f, 0.0f};
        rt->pivot = {0.5f, 0.0f};
        rt->anchoredPosition = {0.0f, top};
        rt->sizeDelta = {0.0f, rowHeight};
        top += rowHeight + spacing;
    }
}

}  // namespace engine
