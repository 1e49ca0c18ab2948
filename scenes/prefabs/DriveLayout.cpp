#include "scenes/prefabs/DriveLayout.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/FlowBox.h"
#include "engine/core/ui/PanelPlacer.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScreenLayout.h"
#include "engine/core/ui/UiLayout.h"

using engine::FlowBox;
using engine::PanelPlacer;
using engine::Rect;
using engine::Vec2;
using Slide = PanelPlacer::Slide;

namespace {

// Tighter and tighter, until everything fits; the last is the least the map may shrink to.
constexpr float kShrinkSteps[] = {1.0f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f};
// A small dense screen (a 720p phone) cannot hold every key at 9 mm: there the millimetre
// sizes give way, down to this share of them (a finger's 9 mm to 6.3).
constexpr float kPhysicalShares[] = {1.0f, 0.9f, 0.8f, 0.7f};

constexpr Vec2 kTopLeft{0.0f, 0.0f}, kTopCentre{0.5f, 0.0f}, kTopRight{1.0f, 0.0f};
constexpr Vec2 kBottomLeft{0.0f, 1.0f}, kBottomCentre{0.5f, 1.0f}, kBottomRight{1.0f, 1.0f};
constexpr float kStart = 0.0f, kEnd = 1.0f, kMiddle = 0.5f;

// The panels of the driving screen, each laid out in itself, found on the canvases that hold
// them; a panel a level or car does not have takes no room.
struct Panels {
    FlowBox pedals, steering, gears, minimap, status, roof, lamps, ride, mirrorView, gauges, trip;
    // The view and layout switches in a row, in two rows where a row is too long, or in a
    // column on the narrowest screens.
    FlowBox switchesRow, switchesGrid, switchesColumn;
    // A mission's lines under them: its status and over-speed sign, its message below.
    FlowBox mission;
};

class WidgetFinder {
  public:
    explicit WidgetFinder(const engine::Scene& scene) : scene_(scene) {}
    engine::GameObject* operator()(const char* canvas, const char* path) const {
        engine::GameObject* holder = scene_.findIncludingInactive(canvas);
        return holder ? holder->findChild(path) : nullptr;
    }
    FlowBox box(const char* canvas, const char* path) const {
        return FlowBox::of((*this)(canvas, path));
    }

  private:
    const engine::Scene& scene_;
};

Panels findPanels(const WidgetFinder& find) {
    const char* controls = "DrivingControls";
    const char* parts = "CarPartsControls";
    const char* dash = "Dashboard";
    Panels p;
    p.pedals = FlowBox::row(
        {FlowBox::column({find.box(controls, "Handbrake"), find.box(controls, "BrakePedal")}),
         find.box(controls, "GasPedal")},
        {kMiddle, kEnd});
    p.steering = FlowBox::stack({FlowBox::row({find.box(controls, "SteeringSet0/SteerLeft"),
                                               find.box(controls, "SteeringSet0/SteerRight")}),
                                 find.box(controls, "SteeringSet1/SteeringWheel")},
                                {kStart, kEnd});
    p.gears = find.box(controls, "GearSelector");
    p.minimap = find.box(dash, "Minimap");
    p.status = FlowBox::column(
        {find.box(controls, "FuelGauge"),
         FlowBox::row({find.box(controls, "BrakeLamp"), find.box(controls, "GearReadout")})},
        {kStart, kMiddle});
    p.roof = find.box(controls, "RoofButton");
    p.lamps = find.box(parts, "LampSwitches");
    p.ride = find.box(parts, "RideHeight");
    p.mirrorView = find.box(parts, "RearViewMirror");
    const FlowBox pause = find.box("LevelMenus", "PauseButton");
    const FlowBox view = find.box(dash, "CamSwitch");
    const FlowBox layout = find.box(dash, "TachButton");
    const FlowBox mirror = find.box(parts, "MirrorButton");
    p.switchesRow = FlowBox::row({pause, view, layout, mirror});
    p.switchesGrid = FlowBox::column({FlowBox::row({pause, view}), FlowBox::row({layout, mirror})});
    // The gauges of the dashboard layouts take turns in one place; the cockpit view's sits
    // above where the compact one does.
    p.gauges = FlowBox::stack(
        {find.box(dash, "Tach1/Cluster"),
         FlowBox::column({find.box(dash, "Tach3/InteriorTach"), find.box(dash, "Tach2/RevTach")})},
        {kMiddle, kEnd});
    p.trip = find.box(dash, "TripComputer");
    const char* hud = "MissionHud";
    p.mission =
        FlowBox::column({FlowBox::row({find.box(hud, "Status"), find.box(hud, "SpeedOver")}),
                         find.box(hud, "Message")});
    return p;
}

// The panels placed so far at one scale, and whether each one found room.
class Arrangement {
  public:
    Arrangement(const engine::Screen& screen, const engine::UiSizing& sizing)
        : sizing_(sizing), placer_(inset(screen.safeArea(), sizing.marginPx), sizing.gapPx) {}

    const PanelPlacer& at() const { return placer_; }
    bool complete() const { return complete_; }

    using Spots = std::initializer_list<std::optional<PanelPlacer::Spot>>;

    std::optional<Rect> put(const FlowBox& box, Spots spots) { return putEither({&box}, spots); }
    // The first of the boxes (one panel laid out in different ways) that fits at a spot.
    std::optional<Rect> putEither(std::initializer_list<const FlowBox*> boxes, Spots spots) {
        if (boxes.size() == 0 || (*boxes.begin())->empty()) return std::nullopt;
        for (const FlowBox* box : boxes)
            if (std::optional<Rect> r = placer_.place(box->measure(sizing_), spots)) {
                placed_.emplace_back(box, *r);
                return r;
            }
        complete_ = false;
        return std::nullopt;
    }

    void apply() const {
        for (const auto& [box, rect] : placed_) box->place(rect.min(), sizing_);
    }

  private:
    static Rect inset(const Rect& r, float by) {
        return {r.x + by, r.y + by, std::max(0.0f, r.width - 2 * by),
                std::max(0.0f, r.height - 2 * by)};
    }

    engine::UiSizing sizing_;
    PanelPlacer placer_;
    std::vector<std::pair<const FlowBox*, Rect>> placed_;
    bool complete_ = true;
};

// The top left holds the map and the car's status and switches in both orientations.
struct TopLeft {
    std::optional<Rect> minimap, status, lamps, ride;
};

TopLeft placeTopLeft(const Panels& p, Arrangement& a, std::optional<Rect> steering) {
    const PanelPlacer& at = a.at();
    TopLeft t;
    t.minimap = a.put(p.minimap, {at.at(kTopLeft)});
    t.status = a.put(p.status, {at.rightOf(t.minimap, kStart), at.below(t.minimap, kStart)});
    t.lamps = a.put(p.lamps, {at.below(t.minimap, kStart), at.below(t.status, kStart),
                              at.above(steering, kStart)});
    t.ride = a.put(p.ride, {at.rightOf(t.lamps, kStart), at.below(t.lamps, kStart)});
    a.put(p.roof,
          {at.below(t.status, kStart), at.rightOf(t.status, kStart), at.rightOf(t.ride, kStart),
           at.below(t.ride, kStart), at.below(t.lamps, kStart)});
    return t;
}

void arrangeLandscape(const Panels& p, Arrangement& a) {
    const PanelPlacer& at = a.at();
    auto pedals = a.put(p.pedals, {at.at(kBottomRight)});
    auto steering = a.put(p.steering, {at.at(kBottomLeft)});
    // A short screen has no room for the gears above the pedals: they stand beside them.
    auto gears = a.put(p.gears, {at.at(kTopRight), at.leftOf(pedals, kEnd)});
    placeTopLeft(p, a, steering);
    // In the corner when the gears have no room there, beside them when they have it.
    a.put(p.trip, {at.at(kTopRight), at.leftOf(gears, kStart)});
    auto mirror = a.put(p.mirrorView, {at.at(kTopCentre, Slide::Across)});
    auto switches =
        a.putEither({&p.switchesRow, &p.switchesGrid, &p.switchesColumn},
                    {at.below(mirror, kMiddle, Slide::Across), at.at(kTopCentre, Slide::Across)});
    a.put(p.mission, {at.below(switches, kMiddle, Slide::Across), at.at(kTopCentre, Slide::Down)});
    a.put(p.gauges, {at.at(kBottomCentre, Slide::Across), at.above(steering, kStart, Slide::Across),
                     at.above(pedals, kEnd, Slide::Across)});
}

void arrangePortrait(const Panels& p, Arrangement& a) {
    const PanelPlacer& at = a.at();
    auto pedals = a.put(p.pedals, {at.at(kBottomRight)});
    auto steering = a.put(p.steering, {at.at(kBottomLeft)});
    auto trip = a.put(p.trip, {at.at(kTopRight)});
    a.put(p.gears, {at.below(trip, kEnd), at.above(pedals, kEnd)});
    placeTopLeft(p, a, steering);
    // The middle column: the mirror's picture and the switches under the top corners, the
    // gauges just above the thumbs' controls, the car between them.
    auto mirror = a.put(p.mirrorView, {at.at(kTopCentre, Slide::Down)});
    auto switches =
        a.putEither({&p.switchesRow, &p.switchesGrid, &p.switchesColumn},
                    {at.below(mirror, kMiddle, Slide::Across), at.at(kTopCentre, Slide::Down)});
    a.put(p.mission, {at.below(switches, kMiddle, Slide::Across), at.at(kTopCentre, Slide::Down)});
    a.put(p.gauges, {at.at(kBottomCentre, Slide::Down), at.above(steering, kStart, Slide::Across),
                     at.above(pedals, kEnd, Slide::Across)});
}

// An open pause or result panel covers the screen's middle, as large as its text needs and no
// larger than the safe area.
void placeModal(engine::GameObject& panel, const engine::Screen& screen,
                const engine::UiSizing& sizing) {
    const auto* rt = panel.getComponent<engine::RectTransform>();
    if (!rt) return;
    const FlowBox box = FlowBox::of(&panel);
    const Vec2 wanted = box.measure(sizing);
    const Rect area = screen.safeArea();
    const float fit = std::min({1.0f, area.width / wanted.x, area.height / wanted.y});
    const Vec2 size = wanted * fit;
    const Vec2 corner = area.center() - size * 0.5f;
    engine::UiLayout::pin(panel, {corner.x, corner.y, size.x, size.y}, size.x / rt->sizeDelta.x);
}

}  // namespace

void arrangeDrivingScreen(engine::Scene& scene, const engine::Screen& screen) {
    const WidgetFinder find(scene);
    const Panels panels = findPanels(find);
    const bool portrait = uibuild::isPortrait(screen);
    std::optional<Arrangement> best;
    for (float physical : kPhysicalShares) {
        const engine::UiSizing full = uibuild::sizingFor(screen, physical);
        for (float step : kShrinkSteps) {
            best.emplace(screen, uibuild::shrunk(full, step));
            portrait ? arrangePortrait(panels, *best) : arrangeLandscape(panels, *best);
            if (best->complete()) break;
        }
        if (best->complete()) break;
    }
    if (!best->complete())
        scene.world().log().error("The driving screen does not fit a " +
                                  std::to_string(screen.width()) + "x" +
                                  std::to_string(screen.height()) + " screen: some panels overlap");
    const engine::UiSizing full = uibuild::sizingFor(screen);
    best->apply();
    // The level's menus' panels open and close with their animators.
    if (engine::GameObject* menus = scene.findIncludingInactive("LevelMenus"))
        for (engine::GameObject* panel : menus->children())
            if (panel->getComponent<engine::Animator>()) placeModal(*panel, screen, full);
}

void addDriveLayout(engine::Scene& scene) {
    auto& layout = scene.createObject("DriveLayout").addComponent<engine::ScreenLayout>();
    layout.arrange = [&scene](const engine::Screen& screen) {
        arrangeDrivingScreen(scene, screen);
    };
}
