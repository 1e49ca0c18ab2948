#pragma once

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/ui/PicturePainter.h"

namespace pictures {

// Points of a picture laid out in a square of side h about the centre: (-0.5..0.5) each way.
struct Frame {
    engine::Vec2 c;
    float h;
    engine::Vec2 operator()(float x, float y) const { return {c.x + x * h, c.y + y * h}; }
    float operator()(float length) const { return length * h; }
};

// The largest such square in the middle of the picture.
inline Frame frameOf(const engine::PicturePainter& p) {
    return {p.centre(), std::min(p.size().x, p.size().y)};
}

}  // namespace pictures
