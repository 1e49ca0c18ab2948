#include "engine/core/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTurn = 6.28318530718f;
constexpr float kPi = kTurn / 2.0f;
// A corner this close to the end of the sweep is the end point itself.
constexpr float kAngleEpsilon = 1e-5f;

// Angles run clockwise on the screen from straight up. The starts of the four radial origins.
constexpr float kOriginAngle[] = {kPi, kPi / 2.0f, 0.0f, 3.0f * kPi / 2.0f};
constexpr float kCornerAngle[] = {kPi / 4.0f, 3.0f * kPi / 4.0f, 5.0f * kPi / 4.0f,
                                  7.0f * kPi / 4.0f};

// Where a ray from the centre at this angle leaves the square -1..1 (y downwards).
Vec2 squareEdge(float angle) {
    Vec2 d{std::sin(angle), -std::cos(angle)};
    float t = 1.0f / std::max(std::abs(d.x), std::abs(d.y));
    return d * t;
}

float wrapTurn(float a) {
    a = std::fmod(a, kTurn);
    return a < 0.0f ? a + kTurn : a;
}

}  // namespace

void Image::setFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

Rect Image::filledRect(const Rect& full) const {
    Rect r = full;
    bool fromFar = fillOrigin == 1;
    if (fillMethod == FillMethod::Horizontal) {
        r.width = full.width * fillAmount_;
        if (fromFar) r.x = full.x + full.width - r.width;
    } else if (fillMethod == FillMethod::Vertical) {
        r.height = full.height * fillAmount_;
        if (!fromFar) r.y = full.y + full.height - r.height;  // origin 0 fills up from the bottom
    }
    return r;
}

std::vector<Vec2> Image::radialFan(const Rect& full) const {
    if (fillAmount_ <= 0.0f) return {};
    float start = kOriginAngle[std::clamp(fillOrigin, 0, 3)];
    float dir = fillClockwise ? 1.0f : -1.0f;
    float sweep = fillAmount_ * kTurn;

    std::vector<float> along{0.0f};  // distances along the sweep of each edge point
    for (float corner : kCornerAngle) {
        float rel = wrapTurn(dir * (corner - start));
        if (rel > kAngleEpsilon && rel < sweep - kAngleEpsilon) along.push_back(rel);
    }
    std::sort(along.begin(), along.end());
    along.push_back(sweep);

    Vec2 c = full.center();
    Vec2 half = full.size() * 0.5f;
    std::vector<Vec2> fan{c};
    for (float s : along) fan.push_back(c + squareEdge(start + dir * s).scaled(half));
    return fan;
}

}  // namespace engine
