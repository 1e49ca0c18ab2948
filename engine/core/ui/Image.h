#pragma once

#include <string>
#include <vector>

#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/Rect.h"

namespace engine {

// How much of an image a fill amount below 1 shows.
enum class FillMethod {
    None,        // all of it
    Horizontal,  // from the left edge (origin 0) or the right edge (origin 1)
    Vertical,    // from the bottom edge (origin 0) or the top edge (origin 1)
    Radial360,   // a sweep about the centre from the bottom (0), right (1), top (2) or left (3)
};

// A coloured rectangle, or a named picture tinted by the colour.
class Image : public Graphic {
  public:
    std::string sprite;  // empty for a plain rectangle
    FillMethod fillMethod = FillMethod::None;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // A picture drawn for pictureSize (reference units) whose corners, sliceBorder units
    // square, keep their size on a widget of any size while its edges and middle stretch:
    // one rounded panel picture serves panels of every shape. 0 stretches the whole picture.
    float sliceBorder = 0.0f;
    Vec2 pictureSize;

    float fillAmount() const { return fillAmount_; }
    // Clamped to 0..1; a value that is not a number shows nothing.
    void setFillAmount(float amount);

    // The part of `full` a linear fill shows (all of it for the other methods).
    Rect filledRect(const Rect& full) const;
    // A radial fill as a fan: the centre, then points along the edge in sweep order.
    // Empty when nothing is filled; the whole rectangle's outline when full.
    std::vector<Vec2> radialFan(const Rect& full) const;

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
