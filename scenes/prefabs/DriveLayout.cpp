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
#include "scenes/prefabs/PanelArrangement.h"

using engine::FlowBox;
using engine::PanelPlacer;
using engine::Rect;
using engine::Vec2;
using Slide = PanelPlacer::Slide;

namespace {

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

using Arrangement = PanelArrangement;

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
    const Arrangement best = Arrangement::fit(screen, [&](Arrangement& a) {
        portrait ? arrangePortrait(panels, a) : arrangeLandscape(panels, a);
    });
    if (!best.complete())
        scene.world().log().error("The driving screen does not fit a " +
                                  std::to_string(screen.width()) + "x" +
                                  std::to_string(screen.height()) + " screen: some panels overlap");
    const engine::UiSizing full = uibuild::sizingFor(screen);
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
