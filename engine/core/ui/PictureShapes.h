#pragma once

#include <functional>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine::shape {

// A shape as its signed distance: negative inside, positive outside, in the picture's units.
// Distances that are exact near the edge give smooth, even anti-aliasing at any size.
using Shape = std::function<float(Vec2)>;

Shape circle(Vec2 centre, float radius);
// A rectangle given by its centre and half size, its corners rounded by radius.
Shape roundedBox(Vec2 centre, Vec2 halfSize, float radius);
// A straight stroke with round ends.
Shape segment(Vec2 from, Vec2 to, float halfWidth);
// A closed polygon; its points may wind either way.
Shape polygon(std::vector<Vec2> points);
// Everything on the side of the line through `point` that `normal` points to.
Shape halfPlane(Vec2 point, Vec2 normal);

Shape unite(Shape a, Shape b);
Shape intersect(Shape a, Shape b);
Shape subtract(Shape a, Shape cut);
// A band of the given half width along the shape's edge.
Shape outline(Shape a, float halfWidth);
// Rounded strokes through the points, one after the other.
Shape polyline(const std::vector<Vec2>& points, float halfWidth);

}  // namespace engine::shape
