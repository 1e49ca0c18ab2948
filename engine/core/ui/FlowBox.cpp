/*
 * Sizes and pins a tree of boxes in two passes: measure adds up pixel sizes from the leaves, and
 * place walks down from a top-left corner, measuring each box again to position it. A leaf records
 * its widget's size and its smallest target and text when it is built, so later changes to the
 * widget need a new box. Gaps are already in pixels, while padding is in units and is multiplied
 * by the sizing's scale.
 */
#include "engine/core/ui/FlowBox.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Selectable.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/UiLayout.h"

namespace engine {

namespace {

// The smaller of a and b, where 0 stands for none.
float smallestOf(float a, float b) {
    if (a <= 0.0f) return b;
    if (b <= 0.0f) return a;
    return std::min(a, b);
}

// The smallest finger target and font in the widget and everything in it, in the widget's
// units: `units` is what one unit of o comes to in them.
void smallestInside(const GameObject& o, float units, float& touch, float& font) {
    const auto* rt = o.getComponent<RectTransform>();
    if (rt && o.getComponent<Selectable>()) {
        // A side stretched along its parent (a list's row) is as long as the parent's.
        const float x = rt->anchorMin.x == rt->anchorMax.x ? rt->sizeDelta.x : 0.0f;
        // With both sides stretched the target comes to 0, which smallestOf passes over.
        const float y = rt->anchorMin.y == rt->anchorMax.y ? rt->sizeDelta.y : 0.0f;
        touch = smallestOf(touch, smallestOf(x, y) * units);
    }
    for (const Text* text : o.getComponents<Text>())
        font = smallestOf(font, text->fontSize * units);
    for (const GameObject* child : o.children()) {
        const auto* childRt = child->getComponent<RectTransform>();
        // Scales multiply on the way down: a 60-unit target in a child scaled 0.5 counts as 30.
        // The outer widget's own scale is left out, as its walk starts at 1.
        smallestInside(*child, units * (childRt ? childRt->scale : 1.0f), touch, font);
    }
}

}  // namespace

FlowBox FlowBox::of(GameObject* widget) {
    FlowBox box;
    const auto* rt = widget ? widget->getComponent<RectTransform>() : nullptr;
    if (!rt) return box;
    box.widget_ = widget;
    box.units_ = rt->sizeDelta;
    smallestInside(*widget, 1.0f, box.minTouch_, box.minFont_);
    return box;
}

FlowBox FlowBox::group(Flow flow, std::vector<FlowBox> items, Vec2 align, GameObject* frame) {
    FlowBox box;
    box.flow_ = flow;
    // Dropped here so that a missing widget leaves no gap behind. A nested group left without
    // items is empty too, so its parent drops it along with its frame.
    std::erase_if(items, [](const FlowBox& item) { return item.empty(); });
    box.items_ = std::move(items);
    box.align_ = align;
    box.frame_ = frame;
    return box;
}

FlowBox FlowBox::row(std::vector<FlowBox> items, Vec2 align, GameObject* frame) {
    return group(Flow::Row, std::move(items), align, frame);
}
FlowBox FlowBox::column(std::vector<FlowBox> items, Vec2 align, GameObject* frame) {
    return group(Flow::Column, std::move(items), align, frame);
}
FlowBox FlowBox::stack(std::vector<FlowBox> items, Vec2 align, GameObject* frame) {
    return group(Flow::Stack, std::move(items), align, frame);
}

FlowBox FlowBox::padded(float units) const {
    FlowBox box = *this;
    box.padding_ = units;
    return box;
}

bool FlowBox::empty() const {
    return !widget_ && items_.empty();
}

float FlowBox::pixelsPerUnit(const UiSizing& sizing) const {
    return sizing.scaleFor(minTouch_, minFont_);
}

Vec2 FlowBox::measure(const UiSizing& sizing) const {
    // One factor scales both sides, which keeps the widget's shape.
    if (widget_) return units_ * pixelsPerUnit(sizing);
    Vec2 size;
    for (const FlowBox& item : items_) {
        Vec2 s = item.measure(sizing);
        if (flow_ == Flow::Row) {
            size.x += s.x;
            size.y = std::max(size.y, s.y);
        } else if (flow_ == Flow::Column) {
            size.x = std::max(size.x, s.x);
            size.y += s.y;
        } else {
            size = {std::max(size.x, s.x), std::max(size.y, s.y)};
        }
    }
    // The empty case is tested first because size() is unsigned, and 0 - 1 would wrap to a huge
    // count.
    float gaps = sizing.gapPx * static_cast<float>(items_.empty() ? 0 : items_.size() - 1);
    if (flow_ == Flow::Row) size.x += gaps;
    if (flow_ == Flow::Column) size.y += gaps;
    // A row of items 100 and 50 pixels wide with a gap of 10 is 160 wide; padding of 8 units at
    // scale 2 adds 16 on each side, giving 192.
    return size + Vec2{2.0f, 2.0f} * (padding_ * sizing.scale);
}

void FlowBox::place(Vec2 topLeft, const UiSizing& sizing) const {
    const Vec2 size = measure(sizing);
    if (widget_) {
        UiLayout::pin(*widget_, {topLeft.x, topLeft.y, size.x, size.y}, pixelsPerUnit(sizing));
        return;
    }
    // The frame covers the padding as well, and is pinned at the same scale the padding uses.
    if (frame_) UiLayout::pin(*frame_, {topLeft.x, topLeft.y, size.x, size.y}, sizing.scale);
    const float pad = padding_ * sizing.scale;
    const Vec2 inner = size - Vec2{2.0f * pad, 2.0f * pad};
    const Vec2 origin = topLeft + Vec2{pad, pad};
    Vec2 at = origin;
    for (const FlowBox& item : items_) {
        Vec2 s = item.measure(sizing);
        // Room left around the item: one 50 pixels high in a row 80 high inside, with align_.y
        // 0.5, sits 15 down. Along the flow the position comes from `at` instead.
        Vec2 slack = inner - s;
        if (flow_ == Flow::Row) {
            item.place({at.x, origin.y + slack.y * align_.y}, sizing);
            at.x += s.x + sizing.gapPx;
        } else if (flow_ == Flow::Column) {
            item.place({origin.x + slack.x * align_.x, at.y}, sizing);
            at.y += s.y + sizing.gapPx;
        } else {
            item.place(origin + slack.scaled(align_), sizing);
        }
    }
}

}  // namespace engine
