/*
 * Lays out a screen's panels by trial: fit() has the callback place its boxes at one sizing after
 * another, and moves the widgets only once a sizing is settled on. Each try is a new arrangement
 * that records boxes with their rectangles and notes whether one found no room. WidgetFinder looks
 * up the widgets by holder and path.
 */
#include "scenes/prefabs/PanelArrangement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "scenes/prefabs/UiBuild.h"

using engine::Rect;

namespace {

// Tighter and tighter, until everything fits: the minimum sizes stay, pictures shrink.
constexpr float kShrinkSteps[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
// A small dense screen (a 720p phone) cannot hold every key at 9 mm: there the millimetre
// sizes give way, down to this share of them (a finger's 9 mm to 6.3).
constexpr float kPhysicalShares[] = {1.0f, 0.9f, 0.8f, 0.7f};

// Margins wider than the rectangle give zero size, not a negative one.
Rect inset(const Rect& r, float by) {
    return {r.x + by, r.y + by, std::max(0.0f, r.width - 2 * by),
            std::max(0.0f, r.height - 2 * by)};
}

}  // namespace

PanelArrangement::PanelArrangement(const engine::Screen& screen, const engine::UiSizing& sizing)
    : sizing_(sizing), placer_(inset(screen.safeArea(), sizing.marginPx), sizing.gapPx) {}

std::optional<Rect> PanelArrangement::putEither(std::initializer_list<const engine::FlowBox*> boxes,
                                                Spots spots) {
    // An empty first box means there is no panel to show, so the arrangement still counts as
    // complete.
    if (boxes.size() == 0 || (*boxes.begin())->empty()) return std::nullopt;
    for (const engine::FlowBox* box : boxes)
        if (std::optional<Rect> r = placer_.place(box->measure(sizing_), spots)) {
            // Only the pointer is kept, so the box must still exist when apply() runs.
            placed_.emplace_back(box, *r);
            return r;
        }
    complete_ = false;
    return std::nullopt;
}

void PanelArrangement::apply() const {
    for (const auto& [box, rect] : placed_) box->place(rect.min(), sizing_);
}

engine::GameObject* WidgetFinder::operator()(const char* holder, const char* path) const {
    engine::GameObject* found = scene_.findIncludingInactive(holder);
    return found ? found->findChild(path) : nullptr;
}

PanelArrangement PanelArrangement::fit(const engine::Screen& screen,
                                       const std::function<void(PanelArrangement&)>& arrange) {
    // Every try replaces the last, so `arrange` can run up to 4 * 6 = 24 times and should do
    // nothing that must happen once. All the shrink steps are tried before the millimetre share
    // drops.
    std::optional<PanelArrangement> best;
    for (float physical : kPhysicalShares) {
        const engine::UiSizing full = uibuild::sizingFor(screen, physical);
        for (float step : kShrinkSteps) {
            best.emplace(screen, uibuild::shrunk(full, step));
            arrange(*best);
            if (best->complete()) break;
        }
        if (best->complete()) break;
    }
    // If nothing fitted, this is the last try, share 0.7 at step 0.5, and panels without room stay
    // where they were.
    best->apply();
    return *best;
}
