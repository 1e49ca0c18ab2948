/*
 * Sorts its points once by x, then finds the segment around x for each reading and blends the two
 * end heights and slopes with a cubic.
 */
#include "engine/core/SmoothCurve.h"

#include <algorithm>

namespace engine {

SmoothCurve::SmoothCurve(std::vector<Point> points) : points_(std::move(points)) {
    std::stable_sort(points_.begin(), points_.end(),
                     [](const Point& a, const Point& b) { return a.x < b.x; });
}

float SmoothCurve::at(float x) const {
    if (points_.empty()) return 0.0f;
    if (x <= points_.front().x) return points_.front().y;
    if (x >= points_.back().x) return points_.back().y;
    // With x strictly between the first and last points, this lands after the first and no later
    // than the last, so i and i + 1 both exist.
    auto next = std::upper_bound(points_.begin(), points_.end(), x,
                                 [](float v, const Point& p) { return v < p.x; });
    size_t i = size_t(next - points_.begin()) - 1;
    const Point& p1 = points_[i];
    const Point& p2 = points_[i + 1];
    const Point& p0 = i > 0 ? points_[i - 1] : p1;
    const Point& p3 = i + 2 < points_.size() ? points_[i + 2] : p2;
    float span = p2.x - p1.x;
    if (span <= 0.0f) return p2.y;
    float t = (x - p1.x) / span;
    // Slopes scaled to this span, so that uneven spacing does not overshoot.
    float m1 = (p2.y - p0.y) / std::max(p2.x - p0.x, 1e-6f) * span;
    // For points (0,0), (1,1), (3,1) read at 0.5, m1 is 1 and m2 is 1/3, giving about 0.583.
    float m2 = (p3.y - p1.y) / std::max(p3.x - p1.x, 1e-6f) * span;
    float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * p1.y + (t3 - 2 * t2 + t) * m1 + (-2 * t3 + 3 * t2) * p2.y +
           (t3 - t2) * m2;
}

}  // namespace engine
