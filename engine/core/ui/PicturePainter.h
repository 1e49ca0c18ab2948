#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ui/Picture.h"
#include "engine/core/ui/PictureShapes.h"

namespace engine {

// Draws shapes into a picture, layer over layer, with their edges anti-aliased. Shapes are
// given in the picture's own units, from (0, 0) at the top-left to size at the bottom-right.
class PicturePainter {
  public:
    PicturePainter(Vec2 size, float pixelsPerUnit);

    Vec2 size() const { return size_; }
    Vec2 centre() const { return size_ * 0.5f; }

    // Lays the shape over what is there in a colour (its alpha included).
    void fill(const shape::Shape& shape, Color color);
    // Makes the shape's area transparent again.
    void erase(const shape::Shape& shape);

    Picture picture() const;

  private:
    // How much of the pixel at column x, row y the shape covers, 0..1.
    float coverage(const shape::Shape& shape, int x, int y) const;

    Vec2 size_;
    float pixelsPerUnit_;
    int width_, height_;
    std::vector<Color> pixels_;  // premultiplied by alpha
};

}  // namespace engine
