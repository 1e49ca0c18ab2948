/*
 * Builds shapes as functions from a point to a signed distance: negative inside, zero on the edge,
 * positive outside. Combining shapes is then arithmetic on those values. The returned functions
 * capture copies, so they outlive the arguments they were made from.
 */
#include "engine/core/ui/PictureShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine::shape {

namespace {

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float lengthSq = dot(ab, ab);
    // Clamping keeps the nearest point between the ends; a segment of zero length uses its start
    // instead of dividing by zero.
    float t = lengthSq > 0.0f ? std::clamp(dot(p - a, ab) / lengthSq, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).magnitude();
}

}  // namespace

Shape circle(Vec2 centre, float radius) {
    return [=](Vec2 p) { return (p - centre).magnitude() - radius; };
}

Shape roundedBox(Vec2 centre, Vec2 halfSize, float radius) {
    // Half sizes 10 and 4 with radius 6 give radius 4, so the short sides become half circles.
    radius = std::min({radius, halfSize.x, halfSize.y});
    return [=](Vec2 p) {
        Vec2 q{std::abs(p.x - centre.x) - halfSize.x + radius,
               std::abs(p.y - centre.y) - halfSize.y + radius};
        Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
        // The first term is the distance beyond the box shrunk by radius; the second is the
        // negative depth within it.
        return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - radius;
    };
}

Shape segment(Vec2 from, Vec2 to, float halfWidth) {
    return [=](Vec2 p) { return distanceToSegment(p, from, to) - halfWidth; };
}

Shape polygon(std::vector<Vec2> points) {
    return [points = std::move(points)](Vec2 p) {
        float nearest = INFINITY;
        bool inside = false;
        // j trails i and starts at the last point, so the closing edge is included.
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            Vec2 a = points[j], b = points[i];
            nearest = std::min(nearest, distanceToSegment(p, a, b));
            // Even-odd crossings of a ray to the right.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                inside = !inside;
        }
        return inside ? -nearest : nearest;
    };
}

Shape halfPlane(Vec2 point, Vec2 normal) {
    Vec2 n = normal / normal.magnitude();
    // The normal points to the inside: from (0, 0) with normal (0, 2), the point (0, 3) gives -3.
    return [=](Vec2 p) { return -dot(p - point, n); };
}

Shape unite(Shape a, Shape b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}

Shape intersect(Shape a, Shape b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}

Shape subtract(Shape a, Shape cut) {
    // Negating cut swaps its inside and outside.
    return [=](Vec2 p) { return std::max(a(p), -cut(p)); };
}

Shape outline(Shape a, float halfWidth) {
    // The band lies on both sides of the edge: radius 5 with halfWidth 1 covers 4 to 6.
    return [=](Vec2 p) { return std::abs(a(p)) - halfWidth; };
}

Shape polyline(const std::vector<Vec2>& points, float halfWidth) {
    return [=](Vec2 p) {
        // With fewer than two points this stays infinite and nothing is covered.
        float nearest = INFINITY;
        for (size_t i = 1; i < points.size(); ++i)
            nearest = std::min(nearest, distanceToSegment(p, points[i - 1], points[i]));
        return nearest - halfWidth;
    };
}

}  // namespace engine::shape
