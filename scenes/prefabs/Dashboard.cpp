/*
 * Builds the gauges of the driving screen as a tree of widgets under one canvas and gives the
 * instrument components pointers to the texts, bars and needles they work with. Three full-size
 * groups each hold one gauge and are listed in a TachometerSwaper, while the trip computer and the
 * layout button hang from the canvas itself, outside those groups. Small helpers make the labels,
 * pictures and bars, the build functions place them, and buildDashboard joins the results. Apart
 * from fixed captions, no text is filled in here.
 */
#include "scenes/prefabs/Dashboard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "instruments/RevTach.h"
#include "instruments/SimpleDisplayTach.h"
#include "instruments/Speedometer.h"
#include "instruments/TachometerSwaper.h"
#include "scenes/prefabs/DriveLayout.h"
#include "scenes/prefabs/UiBuild.h"

using engine::GameObject;
using engine::Vec2;
using uibuild::kCentre;
using uibuild::kTopLeft;
using uibuild::widget;

namespace {

using drivelayout::kTripLineHeight;
using drivelayout::kTripSpeedRowHeight;
// Half the width of the face picture. The needle's length is 0.85 of it and so follows the
// picture's size, but kLabelRadius is a number of its own and has to be changed by hand.
constexpr float kDialRadius = pictures::kDialFace.x / 2;
constexpr float kLabelRadius = 72.0f;
constexpr float kLabelSize = 16.0f;
// The dials' centres in the cluster, and the digital speed above the speed dial's centre,
// clear of the needle at rest and at town speeds.
constexpr Vec2 kRevDialAt{-100.0f, -8.0f};
constexpr Vec2 kSpeedDialAt{100.0f, -8.0f};
// Both readouts are offsets from the speed dial's centre, not the cluster's, and y grows
// downwards: the speed lands at {100, -42} and the unit under it at {100, -20}.
constexpr Vec2 kSpeedReadout{0.0f, -34.0f};
constexpr Vec2 kUnitReadout{0.0f, -12.0f};
constexpr engine::Color kFace{0.05f, 0.05f, 0.07f, 0.85f};
constexpr engine::Color kNeedle{0.95f, 0.2f, 0.1f, 1.0f};
constexpr engine::Color kBar{0.95f, 0.55f, 0.1f, 1.0f};

engine::Text& label(engine::Scene& scene, GameObject& parent, const std::string& name, Vec2 anchor,
                    Vec2 position, Vec2 size, float fontSize) {
    auto& text = widget(scene, parent, name, anchor, position, size).addComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.wrap = false;
    return text;
}

// Lets touches through by default, so needles and bars lying over a gauge do not catch them;
// face() turns the target back on for backgrounds.
engine::Image& picture(GameObject& o, engine::Color color) {
    auto& image = o.addComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// A gauge's face: it takes the touches over it, so that none reaches a widget under it.
engine::Image& face(GameObject& o, engine::Color color) {
    auto& image = picture(o, color);
    image.raycastTarget = true;
    return image;
}

engine::Image& bar(engine::Scene& scene, GameObject& parent, const std::string& name, Vec2 anchor,
                   Vec2 position, Vec2 size) {
    auto& image = picture(widget(scene, parent, name, anchor, position, size), kBar);
    // With a horizontal fill the visible part can grow along the bar while the widget keeps its
    // size.
    image.fillMethod = engine::FillMethod::Horizontal;
    return image;
}

// A dial face centred at `centre` in the cluster: its label template (hidden by the cluster)
// and its needle, pointing down from the centre when unturned, like the labels' zero.
void dialFace(engine::Scene& scene, GameObject& cluster, const std::string& labelName, Vec2 centre,
              GameObject*& templ, GameObject*& needle) {
    face(widget(scene, cluster, labelName + "Face", kCentre, centre, pictures::kDialFace),
         engine::Color::white())
        .sprite = "DialFace";
    // A widget of no size at the dial's centre, with the text 72 units below it: turning the
    // widget swings the label round the dial at that radius.
    templ = &widget(scene, cluster, labelName, kCentre, centre, {0.0f, 0.0f});
    label(scene, *templ, labelName, kCentre, {0.0f, kLabelRadius}, {40.0f, 18.0f}, kLabelSize);
    needle =
        &widget(scene, cluster, labelName + "Needle", kCentre, centre, {4.0f, kDialRadius * 0.85f});
    // The pivot is the middle of the needle's top edge, so it hangs from the dial's centre and
    // turns about that end instead of about its own middle.
    needle->getComponent<engine::RectTransform>()->pivot = {0.5f, 0.0f};
    picture(*needle, kNeedle);
}

Speedometer& buildCluster(engine::Scene& scene, GameObject& layout) {
    GameObject& panel = widget(scene, layout, "Cluster", drivelayout::kCluster);
    face(panel, engine::Color::clear());  // between and around the dials too
    auto& cluster = panel.addComponent<Speedometer>();
    // dialFace takes references to the component's pointers and fills them in, so each call must
    // name the label and needle fields of the same dial.
    dialFace(scene, panel, "RevText", kRevDialAt, cluster.RevText, cluster.NeedleTransform);
    dialFace(scene, panel, "SpeedText", kSpeedDialAt, cluster.SpeedText,
             cluster.NeedleTransformSpeed);
    cluster.RevLoad = &bar(scene, panel, "RevLoad", kCentre, {0.0f, 92.0f}, {360.0f, 8.0f});
    // Between the dials: the gear at the top, the clock at the bottom, where they are apart.
    cluster.Gears = &label(scene, panel, "Gears", kCentre, {0.0f, -70.0f}, {50.0f, 30.0f}, 24.0f);
    cluster.timeOfDay =
        &label(scene, panel, "Clock", kCentre, {0.0f, 64.0f}, {64.0f, 20.0f}, 16.0f);
    cluster.Speed =
        &label(scene, panel, "Speed", kCentre, kSpeedDialAt + kSpeedReadout, {80.0f, 26.0f}, 24.0f);
    cluster.Metrics = &label(scene, panel, "Metrics", kCentre, kSpeedDialAt + kUnitReadout,
                             {60.0f, 18.0f}, 16.0f);
    return cluster;
}

// Makes both the compact and the interior gauge. Only the name and the place differ, so a change
// to the sizes or offsets here shows in both.
RevTach& buildRevTach(engine::Scene& scene, GameObject& layout, const std::string& name,
                      const uibuild::Place& place) {
    GameObject& panel = widget(scene, layout, name, place);
    face(panel, kFace);
    auto& gauge = panel.addComponent<RevTach>();
    gauge.RevLoad = &bar(scene, panel, "RevLoad", kCentre, {0.0f, 22.0f}, {240.0f, 10.0f});
    gauge.Speed = &label(scene, panel, "Speed", kCentre, {0.0f, -8.0f}, {120.0f, 40.0f}, 34.0f);
    return gauge;
}

SimpleDisplayTach& buildTripComputer(engine::Scene& scene, GameObject& canvas) {
    GameObject& panel = widget(scene, canvas, "TripComputer", drivelayout::kTripComputer);
    face(panel, kFace);
    auto& trip = panel.addComponent<SimpleDisplayTach>();
    // Top of the next row. The lambda uses it and then moves it on by the row's height, so the
    // order of the calls below is the order on screen: Speed starts at 5, Distance at 5 +
    // kTripSpeedRowHeight.
    float y = 0.0f;
    auto line = [&](const std::string& name, float height = kTripLineHeight) -> engine::Text& {
        Vec2 at{10.0f, y + 5.0f};
        y += height;
        return label(scene, panel, name, kTopLeft, at, {210.0f, height}, 16.0f);
    };
    trip.Speed = &line("Speed", kTripSpeedRowHeight);
    trip.Distance = &line("Distance");
    trip.MilageMetrics = &line("MilageMetrics");
    trip.DistanceNow = &line("DistanceNow");
    trip.AverageSpeed = &line("AverageSpeed");
    trip.AverageCons = &line("AverageCons");
    trip.Range = &line("Range");
    trip.zH = &line("zH");
    trip.ZTh = &line("ZTh");
    // The component gets this row's object instead of its text, so the row can be shown or hidden
    // whole; its words are set once, here.
    engine::Text& calculating = line("Calculating");
    calculating.text = "Calculating...";
    trip.Calculating = &calculating.gameObject();
    return trip;
}

engine::Button& buildLayoutButton(engine::Scene& scene, GameObject& canvas,
                                  TachometerSwaper& layouts) {
    GameObject& o = widget(scene, canvas, "TachButton", drivelayout::kLayoutSwitch);
    o.addComponent<engine::Image>().sprite = drivelayout::kSwitchPicture;
    uibuild::caption(scene, o, "DASH", 16.0f);
    auto& button = o.addComponent<engine::Button>();
    // The handler holds a reference to the swaper, which must therefore live as long as the button
    // can be pressed. Both belong to the same canvas.
    button.onClick.push_back([&layouts] { layouts.ChangeTach(); });
    return button;
}

}  // namespace

Dashboard buildDashboard(engine::Scene& scene) {
    GameObject& canvas = scene.createObject("Dashboard");
    canvas.addComponent<engine::Canvas>().sortingOrder = 1;
    // The empty position and size do not matter, because stretchToParent makes the group span the
    // canvas; the gauge inside can then be anchored as if to the canvas itself.
    GameObject& first = widget(scene, canvas, "Tach1", kTopLeft, {}, {});
    first.getComponent<engine::RectTransform>()->stretchToParent();
    GameObject& second = widget(scene, canvas, "Tach2", kTopLeft, {}, {});
    second.getComponent<engine::RectTransform>()->stretchToParent();
    GameObject& inside = widget(scene, canvas, "Tach3", kTopLeft, {}, {});
    inside.getComponent<engine::RectTransform>()->stretchToParent();

    Speedometer& cluster = buildCluster(scene, first);
    RevTach& compact = buildRevTach(scene, second, "RevTach", drivelayout::kCompactTach);
    RevTach& interior = buildRevTach(scene, inside, "InteriorTach", drivelayout::kInteriorTach);
    SimpleDisplayTach& trip = buildTripComputer(scene, canvas);

    // The swaper sits on the canvas and not in one of the groups it lists, so hiding a group does
    // not hide the swaper too.
    auto& layouts = canvas.addComponent<TachometerSwaper>();
    layouts.Tach1 = {&first};
    layouts.Tach2 = {&second};
    layouts.Tach3 = {&inside};
    // The button needs the swaper for its handler and the swaper needs the button's object, so the
    // swaper is made first and gets its pointer afterwards.
    engine::Button& button = buildLayoutButton(scene, canvas, layouts);
    layouts.TachButton = &button.gameObject();
    // The order must match the fields of Dashboard. compact and interior have the same type, so
    // swapping them would still compile.
    return {canvas, cluster, compact, interior, layouts, button, trip};
}
