#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/ui/FlowBox.h"
#include "engine/core/ui/PanelPlacer.h"
#include "engine/core/ui/UiSizing.h"

namespace engine {
class GameObject;
class Scene;
class Screen;
}  // namespace engine

// The panels of one screen placed so far at one sizing, inside the safe area less its
// margins, and whether each one found room. Nothing moves until apply().
class PanelArrangement {
  public:
    PanelArrangement(const engine::Screen& screen, const engine::UiSizing& sizing);

    const engine::PanelPlacer& at() const { return placer_; }
    const engine::UiSizing& sizing() const { return sizing_; }
    bool complete() const { return complete_; }

    using Spots = std::initializer_list<std::optional<engine::PanelPlacer::Spot>>;

    std::optional<engine::Rect> put(const engine::FlowBox& box, Spots spots) {
        return putEither({&box}, spots);
    }
    // The first of the boxes (one panel laid out in different ways) that fits at a spot.
    std::optional<engine::Rect> putEither(std::initializer_list<const engine::FlowBox*> boxes,
                                          Spots spots);
    void apply() const;

    // Tries `arrange` at the screen's sizes, then at smaller scales and, on a small dense
    // screen, at a share of the millimetre sizes, and applies the first arrangement in which
    // every panel found room (or the tightest, when none did). The boxes must outlive it.
    static PanelArrangement fit(const engine::Screen& screen,
                                const std::function<void(PanelArrangement&)>& arrange);

  private:
    engine::UiSizing sizing_;
    engine::PanelPlacer placer_;
    std::vector<std::pair<const engine::FlowBox*, engine::Rect>> placed_;
    bool complete_ = true;
};

// Finds the widgets of a screen by their canvas or layer and their path under it.
class WidgetFinder {
  public:
    explicit WidgetFinder(const engine::Scene& scene) : scene_(scene) {}
    engine::GameObject* operator()(const char* holder, const char* path) const;
    engine::FlowBox box(const char* holder, const char* path) const {
        return engine::FlowBox::of((*this)(holder, path));
    }

  private:
    const engine::Scene& scene_;
};
