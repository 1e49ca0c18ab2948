#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/core/ui/Rect.h"

namespace engine {

// Puts panels on the screen one after another, each on the first of its spots where it lies
// inside the area (the safe area less its margins) and keeps the gap from every panel placed
// before it. A spot names a point, the point of the panel that goes there, and whether the
// panel may slide along the screen's width or height to the nearest place that is free: a
// panel at the bottom centre slides sideways past the pedals rather than onto them.
class PanelPlacer {
  public:
    enum class Slide { None, Across, Down };
    struct Spot {
        Vec2 point;
        Vec2 pivot;  // 0,0 the panel's top-left corner to 1,1 its bottom-right
        Slide slide = Slide::None;
    };

    PanelPlacer(const Rect& area, float gap) : area_(area), gap_(gap) {}

    // A point of the area, 0,0 its top-left to 1,1 its bottom-right, taken by the same point
    // of the panel: a corner, the middle of an edge.
    Spot at(Vec2 anchor, Slide slide = Slide::None) const;
    // Next to a panel placed before, a gap away; `along` is where along that side, 0 at its
    // top or left end to 1 at the other. No spot when that panel was not placed.
    using Near = std::optional<Rect>;
    std::optional<Spot> below(const Near& other, float along, Slide slide = Slide::None) const;
    std::optional<Spot> above(const Near& other, float along, Slide slide = Slide::None) const;
    std::optional<Spot> leftOf(const Near& other, float along, Slide slide = Slide::None) const;
    std::optional<Spot> rightOf(const Near& other, float along, Slide slide = Slide::None) const;

    // Where the panel went, or nothing when none of the spots has room for it. A panel of no
    // size takes no room and goes nowhere.
    std::optional<Rect> place(Vec2 size, std::initializer_list<std::optional<Spot>> spots);
    const Rect& area() const { return area_; }
    const std::vector<Rect>& placed() const { return placed_; }

  private:
    bool fits(const Rect& r) const;
    std::optional<Rect> slidFree(const Rect& wanted, Slide slide) const;

    Rect area_;
    float gap_;
    std::vector<Rect> placed_;
};

}  // namespace engine
