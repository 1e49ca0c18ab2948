/*
 * Dresses the player's car and builds the controls that work its parts. buildCarParts lets
 * buildCarModel add its objects to the car, gathers the sprung ones under one new object for the
 * air suspension, then hangs lamps, paint, plates and sticker on that object and its labels. After
 * that it makes a canvas and three sets of buttons whose handlers call the components directly.
 * The steps share one CarParts that fills up as they run, so the model must come before whatever
 * reads it, and the canvas before the buttons.
 */
#include "scenes/prefabs/CarParts.h"

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RawImage.h"
#include "scenes/content/GameSounds.h"
#include "scenes/prefabs/DriveLayout.h"
#include "scenes/prefabs/UiBuild.h"
#include "vehicle/AirSuspension.h"
#include "vehicle/CarColor.h"
#include "vehicle/Lights.h"
#include "vehicle/LightsController.h"
#include "vehicle/NumberPlate.h"
#include "vehicle/RealisticSuspension.h"
#include "vehicle/RideHeight.h"
#include "vehicle/Sticker.h"
#include "vehicle/mirror.h"

using engine::GameObject;
using engine::Vec2;
using uibuild::Place;
namespace layout = drivelayout;

namespace {

// Parts of the model that stay with the wheels when the body rises.
bool unsprung(std::string_view name) {
    // The first two match by prefix, so all four numbered wheels and calipers are caught. A new
    // part that has to stay down with the wheels needs a name accepted here, or gatherBody moves
    // it with the body.
    return name.starts_with("WheelMesh") || name.starts_with("Caliper") || name == "Shadow";
}

// Moves the model's sprung parts under one "AirBody" object at the car's origin.
GameObject& gatherBody(engine::Scene& scene, GameObject& car,
                       const std::vector<GameObject*>& modelParts) {
    GameObject& body = scene.createObject("AirBody", &car);
    // The list is a separate copy of the pointers, so changing parents does not disturb this loop
    // although it changes the car's own children.
    for (GameObject* part : modelParts)
        if (!unsprung(part->name())) part->setParent(&body, false);
    return body;
}

// The model's objects among the car's children: those that came after the ones it had.
std::vector<GameObject*> newChildren(const GameObject& car, std::size_t before) {
    const auto& all = car.children();
    // Relies on new children being added at the end: with 4 before and 10 after, entries 4 to 9
    // are the model's. Wheels the car already had come earlier and are left out.
    return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
}

void fitLampObjects(Lights& lamps, const CarLamps& model) {
    lamps.LightObject = true;
    lamps.LightsLow = {model.lowBeam};
    lamps.FrontLightsHigh = {model.highBeam};
    lamps.StopLights = {model.brakeOn};
    lamps.DayTime = {model.daytimeOn};
    lamps.Reverse = {model.reverseOn};
}

// The lens groups are copied from the model, and the single beam gets its own strength and range
// for low and for high beam.
void fitLampLenses(Lights& lamps, const CarLamps& model) {
    lamps.LightObject = false;
    lamps.BrakeLights = model.brake;
    lamps.DaytimeLights = model.daytime;
    lamps.FogLights = model.fog;
    lamps.ReverseLights = model.reverse;
    lamps.Beams = {model.beam};
    lamps.LowBeamIntensity = model.dipped.intensity;
    lamps.LowBeamRange = model.dipped.range;
    lamps.HighBeamIntensity = model.main.intensity;
    lamps.HighBeamRange = model.main.range;
}

// The lit and unlit looks and the main lens list are set for every car; the branch then fills
// exactly one of the two remaining sets.
Lights& fitLamps(GameObject& body, const CarLamps& model, int carIndex) {
    Lights& lamps = body.addComponent<Lights>();
    lamps.LightOn = model.lightOn;
    lamps.LightOff = model.lightOff;
    // Head and tail lamp lenses follow the low beam in either way of working.
    lamps.MainLightsBackAndFront = model.head;
    lamps.MainLightsBackAndFront.insert(lamps.MainLightsBackAndFront.end(), model.tail.begin(),
                                        model.tail.end());
    if (usesLampObjects(carIndex))
        fitLampObjects(lamps, model);
    else
        fitLampLenses(lamps, model);
    return lamps;
}

// Needs parts.model filled in. Each label component goes on the object of the text it writes to,
// so the model must supply both plate texts and the sticker.
void fitPaintAndLabels(GameObject& body, int carIndex, CarParts& parts) {
    parts.paint = &body.addComponent<CarColor>();
    parts.paint->CurrentCar = carIndex;
    parts.paint->Paint = parts.model.paint;
    for (std::size_t i = 0; i < parts.plates.size(); ++i) {
        engine::TextMesh* text = parts.model.plates[i];
        parts.plates[i] = &text->gameObject().addComponent<NumberPlate>();
        parts.plates[i]->PlateText = text;
    }
    parts.sticker = &parts.model.sticker->gameObject().addComponent<Sticker>();
    parts.sticker->StickerText = parts.model.sticker;
}

// A button showing the stock picture of its own name.
engine::Button& button(engine::Scene& scene, GameObject& parent, const std::string& name,
                       const Place& place) {
    // The name is both the object's name and the sprite's, so renaming a button also changes the
    // picture it asks for.
    GameObject& o = uibuild::widget(scene, parent, name, place);
    o.addComponent<engine::Image>().sprite = name;
    return o.addComponent<engine::Button>();
}

// Two rows of two: daytime lamps and low beam, high beam and hazards.
void buildLampSwitches(engine::Scene& scene, CarParts& parts) {
    const char* names[] = {"LampDaytime", "LampLowBeam", "LampHighBeam", "LampHazards"};
    using Handler = void (LightsController::*)();
    // Matched to names by index; the Lights and lampButtons entries below follow the same order,
    // so the lists must change together.
    const Handler handlers[] = {&LightsController::Daytime, &LightsController::LowBeam,
                                &LightsController::HighBeam, &LightsController::Hazards};
    using pictures::kLampSwitch;
    GameObject& panel =
        uibuild::widget(scene, *parts.canvas, "LampSwitches", layout::kLampSwitches);
    LightsController& switches = *(parts.switches = &panel.addComponent<LightsController>());
    for (int i = 0; i < 4; ++i) {
        // i % 2 is the column and i / 2 the row: i = 2 gives column 0, row 1, so the high beam
        // starts the second row.
        const Vec2 at{static_cast<float>(i % 2) * (kLampSwitch.x + layout::kGap),
                      static_cast<float>(i / 2) * (kLampSwitch.y + layout::kGap)};
        engine::Button& b = button(scene, panel, names[i], {uibuild::kTopLeft, at, kLampSwitch});
        switches.Lights[i] = b.gameObject().getComponent<engine::Image>();
        // The handler is copied because the table is local to this function; switches refers to
        // the component itself, which must live as long as the button.
        b.onClick.push_back([&switches, h = handlers[i]] { (switches.*h)(); });
        parts.lampButtons[i] = &b;
    }
}

void buildRideHeightButtons(engine::Scene& scene, CarParts& parts) {
    using pictures::kRideButton;
    GameObject& panel = uibuild::widget(scene, *parts.canvas, "RideHeight", layout::kRideHeight);
    RideHeight& ride = *(parts.rideHeight = &panel.addComponent<RideHeight>());
    ride.ps = &addSound(panel, Sound::AirPump);
    parts.raise = &button(scene, panel, "RideRaise", {uibuild::kTopLeft, {}, kRideButton});
    parts.lower = &button(scene, panel, "RideLower", {uibuild::kBottomLeft, {}, kRideButton});
    // These act while held: a press passes on the direction and the release calls dePress, so both
    // events are needed. The lower button enters btns before the raise button.
    for (auto [b, dir] :
         {std::pair{parts.lower, RideHeight::kLower}, {parts.raise, RideHeight::kRaise}}) {
        b->onPress.push_back([&ride, dir = dir] { ride.press(dir); });
        b->onRelease.push_back([&ride] { ride.dePress(); });
        ride.btns.push_back(&b->gameObject());
    }
}

// Left and right swapped, as a mirror shows them.
constexpr engine::Rect kMirrored{1.0f, 0.0f, -1.0f, 1.0f};

// The screen shows what the interior mirror's camera sees while the mirror is shown; the
// picture takes the touches over it.
void buildMirror(engine::Scene& scene, CarParts& parts) {
    GameObject& view = uibuild::widget(scene, *parts.canvas, "RearViewMirror", layout::kRearView);
    auto& picture = view.addComponent<engine::RawImage>();
    GameObject* interior = parts.model.mirror;
    // The interior mirror must already have its camera and target texture, since the picture
    // refers to that texture by name.
    picture.texture = interior->getComponentInChildren<engine::Camera>(true)->targetTexture->name;
    // u starts at 1 with a width of -1, so the left edge samples 1 and the right edge 0.
    picture.uvRect = kMirrored;
    // Starts hidden like the interior mirror, so the first click finds both in the same state.
    view.setActive(false);
    parts.rearView = &view;

    parts.mirrorButton = &button(scene, *parts.canvas, "MirrorButton", layout::kMirrorButton);
    GameObject& buttonObject = parts.mirrorButton->gameObject();
    // The button carries one mirror component for each of these objects, and a single click calls
    // both in this order.
    GameObject* shown[] = {interior, &view};
    for (std::size_t i = 0; i < parts.mirrors.size(); ++i) {
        mirror& m = *(parts.mirrors[i] = &buttonObject.addComponent<mirror>());
        m.Mirror = shown[i];
        parts.mirrorButton->onClick.push_back([&m] { m.MirrorShow(); });
    }
}

}  // namespace

// Cars 3, 4 and 5 give true; cars 0, 1 and 2 give false.
bool usesLampObjects(int carIndex) {
    return carIndex >= 3;
}

CarParts buildCarParts(engine::Scene& scene, GameObject& car, int carIndex) {
    CarParts parts;
    const std::size_t before = car.children().size();
    parts.model = buildCarModel(car, carIndex);
    parts.suspension = &car.addComponent<RealisticSuspension>();
    // The list of new children is complete before gatherBody creates "AirBody", so that object is
    // not among the parts moved under it.
    parts.body = &gatherBody(scene, car, newChildren(car, before));
    parts.air = &car.addComponent<AirSuspension>();
    parts.air->tr = parts.body;
    parts.lamps = &fitLamps(*parts.body, parts.model.lamps, carIndex);
    fitPaintAndLabels(*parts.body, carIndex, parts);

    parts.canvas = &scene.createObject("CarPartsControls");
    parts.canvas->addComponent<engine::Canvas>();
    buildLampSwitches(scene, parts);
    buildRideHeightButtons(scene, parts);
    buildMirror(scene, parts);
    // The handlers hold references to components and none to parts, so they stay valid when it is
    // returned by value.
    return parts;
}
