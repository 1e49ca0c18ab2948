#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/core/ui/UiSizing.h"

namespace engine {

class GameObject;

// Widgets laid out in a row, a column or a stack (one over another, for widgets shown in
// turn), nested as deep as needed, and pinned to the screen in pixels. Each widget keeps its
// shape and is drawn at the pixels per unit the sizing gives it: at least the screen's scale,
// more where its smallest finger target or text would be too small. A frame widget, if given,
// is pinned over the whole box: the panel that holds the buttons.
class FlowBox {
  public:
    enum class Flow { Row, Column, Stack };

    // One widget at its rect transform's size; a missing one takes no room.
    static FlowBox of(GameObject* widget);
    // align: where the items sit across the flow, 0 at the top or left to 1 at the bottom or
    // right (a row uses y, a column x, a stack both).
    static FlowBox row(std::vector<FlowBox> items, Vec2 align = {0.5f, 0.5f},
                       GameObject* frame = nullptr);
    static FlowBox column(std::vector<FlowBox> items, Vec2 align = {0.5f, 0.5f},
                          GameObject* frame = nullptr);
    static FlowBox stack(std::vector<FlowBox> items, Vec2 align = {0.5f, 0.5f},
                         GameObject* frame = nullptr);

    // The box with room around its items inside its frame, in units at the sizing's scale:
    // a card's margin round what it holds.
    FlowBox padded(float units) const;

    bool empty() const;
    // Its size on the screen, in pixels.
    Vec2 measure(const UiSizing& sizing) const;
    // Pins its frame and widgets, the box's top-left corner at topLeft.
    void place(Vec2 topLeft, const UiSizing& sizing) const;

  private:
    static FlowBox group(Flow flow, std::vector<FlowBox> items, Vec2 align, GameObject* frame);
    float pixelsPerUnit(const UiSizing& sizing) const;

    Flow flow_ = Flow::Stack;
    std::vector<FlowBox> items_;
    Vec2 align_{0.5f, 0.5f};
    GameObject* frame_ = nullptr;
    float padding_ = 0.0f;
    // A single widget: its size in units and the smallest finger target and text in it.
    GameObject* widget_ = nullptr;
    Vec2 units_;
    float minTouch_ = 0.0f;
    float minFont_ = 0.0f;
};

}  // namespace engine
