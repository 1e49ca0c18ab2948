#pragma once

#include <vector>

namespace engine {

// A smooth line through points (x, y), read as y at x: a Catmull-Rom spline through them in
// order of x, flat beyond the first and the last. Good for outlines drawn by a few points,
// as a bonnet's fall to the nose.
class SmoothCurve {
  public:
    struct Point {
        float x, y;
    };
    SmoothCurve() = default;
    explicit SmoothCurve(std::vector<Point> points);

    float at(float x) const;

  private:
    std::vector<Point> points_;
};

}  // namespace engine
