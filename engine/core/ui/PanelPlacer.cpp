/*
 * Finds room for panels one at a time. The placing helpers only turn an anchor or an earlier
 * rectangle into a Spot; place() tries the spots in order, makes each a rectangle and lets
 * slidFree() test it or shift it along one axis. A rectangle that is accepted joins placed_, which
 * fits() checks for later panels, so the order of the place() calls decides who gets the room.
 */
#include "engine/core/ui/PanelPlacer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounding in the sums of sizes must not make a panel that just fits stick out.
constexpr float kTolerance = 0.01f;

// True when the two are closer than the gap on both axes; enough distance on one axis keeps them
// apart. With a gap of 8, a panel ending at x = 100 and one starting at 108 pass, as 108 is not
// below 107.99.
bool overlaps(const Rect& a, const Rect& b, float gap) {
    float g = gap - kTolerance;
    return a.x < b.x + b.width + g && b.x < a.x + a.width + g && a.y < b.y + b.height + g &&
           b.y < a.y + a.height + g;
}

}  // namespace

PanelPlacer::Spot PanelPlacer::at(Vec2 anchor, Slide slide) const {
    return {area_.min() + area_.size().scaled(anchor), anchor, slide};
}

std::optional<PanelPlacer::Spot> PanelPlacer::below(const Near& other, float along,
                                                    Slide slide) const {
    if (!other) return std::nullopt;
    const Rect& o = *other;
    // The pivot repeats `along`, so 0 lines up the left edges, 0.5 the middles and 1 the right
    // edges.
    return Spot{{o.x + o.width * along, o.y + o.height + gap_}, {along, 0.0f}, slide};
}

std::optional<PanelPlacer::Spot> PanelPlacer::above(const Near& other, float along,
                                                    Slide slide) const {
    if (!other) return std::nullopt;
    const Rect& o = *other;
    return Spot{{o.x + o.width * along, o.y - gap_}, {along, 1.0f}, slide};
}

std::optional<PanelPlacer::Spot> PanelPlacer::leftOf(const Near& other, float along,
                                                     Slide slide) const {
    if (!other) return std::nullopt;
    const Rect& o = *other;
    return Spot{{o.x - gap_, o.y + o.height * along}, {1.0f, along}, slide};
}

std::optional<PanelPlacer::Spot> PanelPlacer::rightOf(const Near& other, float along,
                                                      Slide slide) const {
    if (!other) return std::nullopt;
    const Rect& o = *other;
    return Spot{{o.x + o.width + gap_, o.y + o.height * along}, {0.0f, along}, slide};
}

bool PanelPlacer::fits(const Rect& r) const {
    bool inside = r.x >= area_.x - kTolerance && r.y >= area_.y - kTolerance &&
                  r.x + r.width <= area_.x + area_.width + kTolerance &&
                  r.y + r.height <= area_.y + area_.height + kTolerance;
    return inside && std::none_of(placed_.begin(), placed_.end(),
                                  [&](const Rect& p) { return overlaps(r, p, gap_); });
}

// The free place nearest the wanted one along the slide's direction: the wanted place itself,
// or one just clear of a panel in the way, on either side of it.
std::optional<Rect> PanelPlacer::slidFree(const Rect& wanted, Slide slide) const {
    if (fits(wanted)) return wanted;
    if (slide == Slide::None) return std::nullopt;
    const bool across = slide == Slide::Across;
    // Starts worth trying: just clear of either side of each placed panel, and the two ends of the
    // area. For a panel 100 wide and one placed at x = 200, 50 wide, a gap of 10 gives 90 and 260.
    std::vector<float> starts;
    for (const Rect& p : placed_) {
        if (across) {
            starts.push_back(p.x - gap_ - wanted.width);
            starts.push_back(p.x + p.width + gap_);
        } else {
            starts.push_back(p.y - gap_ - wanted.height);
            starts.push_back(p.y + p.height + gap_);
        }
    }
    starts.push_back(across ? area_.x : area_.y);
    starts.push_back(across ? area_.x + area_.width - wanted.width
                            : area_.y + area_.height - wanted.height);
    const float from = across ? wanted.x : wanted.y;
    // Nearest first, so the first start that fits is also the smallest shift.
    std::sort(starts.begin(), starts.end(),
              [&](float a, float b) { return std::abs(a - from) < std::abs(b - from); });
    for (float start : starts) {
        Rect r = wanted;
        (across ? r.x : r.y) = start;
        if (fits(r)) return r;
    }
    return std::nullopt;
}

std::optional<Rect> PanelPlacer::place(Vec2 size,
                                       std::initializer_list<std::optional<Spot>> spots) {
    if (size.x <= 0.0f || size.y <= 0.0f) return std::nullopt;
    for (const std::optional<Spot>& spot : spots) {
        if (!spot) continue;
        // A 200 by 40 panel with pivot (0.5, 1) on the point (300, 500) gets its corner at (200,
        // 460).
        Vec2 corner = spot->point - size.scaled(spot->pivot);
        if (auto r = slidFree({corner.x, corner.y, size.x, size.y}, spot->slide)) {
            placed_.push_back(*r);
            return r;
        }
    }
    return std::nullopt;
}

}  // namespace engine
