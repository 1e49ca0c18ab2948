/*
 * Turns a list of junctions into closely spaced points along the right-hand lane. An inner
 * junction gives one shifted corner where the road goes on, or an arc where it turns; straight
 * pieces then join these corners.
 */
#include "scenes/autopilot/LaneLine.h"

#include <algorithm>
#include <cmath>

using engine::Vec3;

namespace {

constexpr int kArcSteps = 8;
constexpr float kQuarterTurn = 1.5707963f;
constexpr float kStraightOn = 0.5f;  // the cosine between two stretches that go on ahead

Vec3 heading(Vec3 from, Vec3 to) {
    return (to - from).normalized();
}
Vec3 rightOf(Vec3 d) {
    return {d.z, 0.0f, -d.x};
}

// The points of the arc through the junction j from heading `in` to heading `out`.
void addTurn(std::vector<Vec3>& corners, Vec3 j, Vec3 in, Vec3 out, LaneStyle style) {
    const bool left = dot(rightOf(in), out) < 0.0f;
    // Heading +z and turning to -x with a lane of 2, p is j + (2, 0, 2), where the two right-hand
    // lanes cross.
    const Vec3 p = left ? j + (rightOf(in) + rightOf(out)) * style.lane : j;
    const float r = style.turnRadius;
    // The arc runs from p - in * r to centre + in * r, which is p + out * r where the streets meet
    // at right angles.
    const Vec3 centre = p - in * r + (left ? -rightOf(in) : rightOf(in)) * r;
    for (int i = 0; i <= kArcSteps; ++i) {
        const float a = kQuarterTurn * static_cast<float>(i) / kArcSteps;
        const Vec3 fromCentre = (p - in * r - centre) * std::cos(a) + in * r * std::sin(a);
        corners.push_back(centre + fromCentre);
    }
}

std::vector<Vec3> everyMetre(const std::vector<Vec3>& corners) {
    std::vector<Vec3> line;
    for (size_t k = 0; k + 1 < corners.size(); ++k) {
        const Vec3 a = corners[k], b = corners[k + 1];
        // Rounded down: 2.9 m gives two steps of 1.45 m. A piece under a metre still gives its
        // start; its end is left to the next piece.
        const int steps = std::max(1, static_cast<int>(distance(a, b)));
        for (int i = 0; i < steps; ++i)
            line.push_back(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
    }
    line.push_back(corners.back());
    return line;
}

}  // namespace

std::vector<Vec3> laneLine(Vec3 start, const std::vector<Vec3>& route, LaneStyle style) {
    std::vector<Vec3> corners{start};
    for (size_t k = 1; k + 1 < route.size(); ++k) {
        const Vec3 in = heading(route[k - 1], route[k]), out = heading(route[k], route[k + 1]);
        if (dot(in, out) > kStraightOn) {
            corners.push_back(route[k] + rightOf(in) * style.lane);
        } else {
            addTurn(corners, route[k], in, out, style);
        }
    }
    // Needs at least two junctions in route.
    const Vec3 lastIn = heading(route[route.size() - 2], route.back());
    corners.push_back(route.back() + rightOf(lastIn) * style.lane);
    return everyMetre(corners);
}
