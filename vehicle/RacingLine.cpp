#include "vehicle/RacingLine.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Vec3;

// Points per waypoint segment of the dense curve that is measured before resampling.
constexpr int kDenseSteps = 32;
// The racing line is relaxed on coarse scales first (whole corners), then on finer ones.
constexpr int kSmoothingScales[] = {16, 8, 4, 2, 1};
constexpr int kSmoothingRounds = 80;
// Curvature is measured over this many samples either side, then averaged over as many.
constexpr int kCurvatureReach = 3;
constexpr int kCurvatureAverage = 2;

Vec3 level(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

// Centripetal Catmull-Rom between p1 and p2: no loops or cusps however the waypoints are spaced.
Vec3 catmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float u) {
    auto knot = [](float t, Vec3 a, Vec3 b) {
        return t + std::max(std::sqrt(engine::distance(a, b)), 1e-3f);
    };
    const float t0 = 0.0f, t1 = knot(t0, p0, p1), t2 = knot(t1, p1, p2), t3 = knot(t2, p2, p3);
    const float t = t1 + (t2 - t1) * u;
    auto mix = [t](Vec3 a, Vec3 b, float ta, float tb) {
        return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
    };
    const Vec3 a1 = mix(p0, p1, t0, t1), a2 = mix(p1, p2, t1, t2), a3 = mix(p2, p3, t2, t3);
    const Vec3 b1 = mix(a1, a2, t0, t2), b2 = mix(a2, a3, t1, t3);
    return mix(b1, b2, t1, t2);
}

std::vector<Vec3> denseCurve(const std::vector<Vec3>& w) {
    const int n = static_cast<int>(w.size());
    std::vector<Vec3> dense;
    dense.reserve(static_cast<size_t>(n * kDenseSteps));
    for (int k = 0; k < n; ++k) {
        const Vec3 &p0 = w[(k + n - 1) % n], &p1 = w[k], &p2 = w[(k + 1) % n], &p3 = w[(k + 2) % n];
        for (int i = 0; i < kDenseSteps; ++i)
            dense.push_back(catmullRom(p0, p1, p2, p3, static_cast<float>(i) / kDenseSteps));
    }
    return dense;
}

// Equal steps along a closed polyline; returns the samples and sets length.
std::vector<Vec3> resample(const std::vector<Vec3>& dense, float spacing, float& length) {
    const int n = static_cast<int>(dense.size());
    std::vector<float> at(static_cast<size_t>(n) + 1, 0.0f);
    for (int i = 0; i < n; ++i) at[i + 1] = at[i] + engine::distance(dense[i], dense[(i + 1) % n]);
    length = at[n];
    const int count = std::max(3, static_cast<int>(std::lround(length / spacing)));
    const float step = length / static_cast<float>(count);
    std::vector<Vec3> out;
    out.reserve(static_cast<size_t>(count));
    int seg = 0;
    for (int k = 0; k < count; ++k) {
        const float s = step * static_cast<float>(k);
        while (seg < n - 1 && at[seg + 1] < s) ++seg;
        const float span = at[seg + 1] - at[seg];
        const float t = span > 0.0f ? (s - at[seg]) / span : 0.0f;
        out.push_back(engine::lerp(dense[seg], dense[(seg + 1) % n], t));
    }
    return out;
}

// The bend of the circle through three points of the ground: 1 / radius (4 x area over the
// product of the sides), positive when it turns right.
float turn(Vec3 a, Vec3 b, Vec3 c) {
    const float sides = engine::distance(a, b) * engine::distance(b, c) * engine::distance(a, c);
    return sides > 0.0f ? 2.0f * engine::cross(b - a, c - b).y / sides : 0.0f;
}

float wrapIndex(int i, int n) {
    return static_cast<float>(((i % n) + n) % n);
}

}  // namespace

RacingLine::RacingLine(const std::vector<Vec3>& waypoints, float halfWidth, float edgeMargin)
    : halfWidth_(halfWidth) {
    if (waypoints.size() < 3) return;
    centre_ = resample(denseCurve(waypoints), kSpacing, length_);
    const int n = sampleCount();
    right_.resize(centre_.size());
    for (int i = 0; i < n; ++i) {
        const Vec3 along = level(centre_[(i + 1) % n] - centre_[(i + n - 1) % n]).normalized();
        right_[i] = engine::cross(Vec3::up(), along);
    }
    offset_.assign(centre_.size(), 0.0f);
    smoothRacingLine(std::max(0.0f, halfWidth - edgeMargin));
    measureCurvature();
}

float RacingLine::wrap(float s) const {
    if (length_ <= 0.0f) return 0.0f;
    s = std::fmod(s, length_);
    return s < 0.0f ? s + length_ : s;
}

int RacingLine::index(float s) const {
    const float step = length_ / static_cast<float>(sampleCount());
    return std::min(static_cast<int>(wrap(s) / step), sampleCount() - 1);
}

float RacingLine::blend(float s, int& i, int& j) const {
    const float step = length_ / static_cast<float>(sampleCount());
    i = index(s);
    j = (i + 1) % sampleCount();
    return std::clamp((wrap(s) - static_cast<float>(i) * step) / step, 0.0f, 1.0f);
}

Vec3 RacingLine::centreAt(float s) const {
    if (empty()) return {};
    int i, j;
    const float t = blend(s, i, j);
    return engine::lerp(centre_[i], centre_[j], t);
}

float RacingLine::offsetAt(float s) const {
    if (empty()) return 0.0f;
    int i, j;
    const float t = blend(s, i, j);
    return offset_[i] + (offset_[j] - offset_[i]) * t;
}

Vec3 RacingLine::rightAt(float s) const {
    if (empty()) return Vec3::right();
    int i, j;
    const float t = blend(s, i, j);
    return engine::lerp(right_[i], right_[j], t).normalized();
}

Vec3 RacingLine::directionAt(float s) const {
    return engine::cross(rightAt(s), Vec3::up());
}

Vec3 RacingLine::racingAt(float s) const {
    return centreAt(s) + rightAt(s) * offsetAt(s);
}

float RacingLine::curvatureAt(float s) const {
    if (empty()) return 0.0f;
    int i, j;
    const float t = blend(s, i, j);
    return curvature_[i] + (curvature_[j] - curvature_[i]) * t;
}

// Each point of the racing line in turn is moved across the track until the line bends at
// it as much as the average of its neighbours' bends, and is held inside the track. Repeated,
// this leaves bends of even curvature joined by straights: the line swings out wide before a
// corner, clips the inside at the apex and runs out wide again, bending no more than the
// width of the track forces it to. Coarse steps first shape whole corners, fine steps finish.
void RacingLine::smoothRacingLine(float limit) {
    const int n = sampleCount();
    auto point = [&](int i) {
        const int k = static_cast<int>(wrapIndex(i, n));
        return level(centre_[k] + right_[k] * offset_[k]);
    };
    for (int reach : kSmoothingScales) {
        if (reach * 8 > n) continue;
        for (int round = 0; round < kSmoothingRounds; ++round) {
            for (int i = 0; i < n; ++i) {
                const Vec3 before = point(i - reach), here = point(i), after = point(i + reach);
                const float wanted = 0.5f * (turn(point(i - 2 * reach), before, here) +
                                             turn(here, after, point(i + 2 * reach)));
                const float chord = (after - before).sqrMagnitude();
                // Moving a point sideways by d changes the bend through it by about 8 d / chord^2.
                const float shift = (turn(before, here, after) - wanted) * chord / 8.0f;
                offset_[i] = std::clamp(offset_[i] + shift, -limit, limit);
            }
        }
    }
}

void RacingLine::measureCurvature() {
    const int n = sampleCount();
    std::vector<float> raw(centre_.size(), 0.0f);
    auto point = [&](int i) {
        const int k = static_cast<int>(wrapIndex(i, n));
        return level(centre_[k] + right_[k] * offset_[k]);
    };
    for (int i = 0; i < n; ++i)
        raw[i] = std::abs(turn(point(i - kCurvatureReach), point(i), point(i + kCurvatureReach)));
    curvature_.assign(centre_.size(), 0.0f);
    for (int i = 0; i < n; ++i) {
        float sum = 0.0f;
        for (int d = -kCurvatureAverage; d <= kCurvatureAverage; ++d)
            sum += raw[static_cast<size_t>(wrapIndex(i + d, n))];
        curvature_[i] = sum / static_cast<float>(2 * kCurvatureAverage + 1);
    }
}

float RacingLine::nearest(Vec3 p, float around, float window) const {
    if (empty()) return 0.0f;
    const int n = sampleCount();
    const float step = length_ / static_cast<float>(n);
    const Vec3 q = level(p);
    int first = 0, count = n;
    if (window >= 0.0f) {
        const int reach = static_cast<int>(window / step) + 1;
        first = index(around) - reach;
        count = std::min(n, 2 * reach + 1);
    }
    int best = 0;
    float bestDistance = -1.0f;
    for (int k = 0; k < count; ++k) {
        const int i = static_cast<int>(wrapIndex(first + k, n));
        const float d = (level(centre_[i]) - q).sqrMagnitude();
        if (bestDistance < 0.0f || d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    // Onto the segment from the nearest sample to whichever neighbour lies towards p.
    const Vec3 here = level(centre_[best]);
    const Vec3 ahead = level(centre_[(best + 1) % n]) - here;
    const float along = engine::dot(q - here, ahead) / std::max(ahead.sqrMagnitude(), 1e-6f);
    if (along >= 0.0f) return wrap((static_cast<float>(best) + std::min(along, 1.0f)) * step);
    const Vec3 behind = here - level(centre_[(best + n - 1) % n]);
    const float back = engine::dot(here - q, behind) / std::max(behind.sqrMagnitude(), 1e-6f);
    return wrap((static_cast<float>(best) - std::min(back, 1.0f)) * step);
}

float RacingLine::lateral(Vec3 p, float s) const {
    return engine::dot(level(p - centreAt(s)), rightAt(s));
}
