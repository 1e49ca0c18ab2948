#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Vec2.h"

namespace engine {

class RectTransform;
struct Touch;

// A column of rows: its active children are laid out top to bottom at the list's full width,
// rowHeight tall with spacing between them, so a hidden row leaves no gap. Rows show only
// inside the list. When they are taller than the list, a finger dragged up or down over it
// scrolls them; once it has moved dragThreshold the drag is the list's, and the row it began
// on is not clicked.
class ListView : public Component {
  public:
    float rowHeight = 56.0f;      // reference units
    float spacing = 8.0f;         // reference units
    float dragThreshold = 12.0f;  // reference units

    // How far the rows are scrolled up, in reference units, 0 to maxScroll().
    float scroll() const { return scroll_; }
    void setScroll(float scroll);
    float contentHeight() const;
    float maxScroll() const;
    // Scrolls as little as it takes to show the row (a child of the list) whole.
    void scrollTo(const GameObject& row);

    void onEnable() override;
    void update() override;
    void lateUpdate() override;

  private:
    struct Drag {
        int fingerId;
        float travelled = 0.0f;  // reference units, along the list
        bool scrolling = false;
    };

    void arrange();
    void follow(const Touch& touch, float pixelsPerUnit);
    int activeRows() const;
    float viewHeight() const;

    RectTransform* rect_ = nullptr;
    float scroll_ = 0.0f;
    std::optional<Drag> drag_;
};

}  // namespace engine
