/*
 * Builds the touch controls and instruments of a driving level on one canvas and fits the car with
 * the components they act on. A single DrivingControls record passes through the build steps:
 * earlier steps store pointers in it that later ones dereference, so the order in
 * buildDrivingControls matters. While driving, fingers, keys and gamepads all reach the buttons,
 * whose handlers call the pedals, gearbox, steering and driver components directly. Widget names
 * matter beyond this code: image widgets use them to pick their picture, and DriveLayout.cpp finds
 * the panels by the same names.
 */
#include "scenes/prefabs/DrivingControls.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/ButtonShortcut.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/TouchWheel.h"
#include "scenes/content/GameSounds.h"
#include "scenes/prefabs/DriveLayout.h"
#include "scenes/prefabs/UiBuild.h"
#include "scenes/tuning/DriverSetups.h"
#include "vehicle/AccAndBrakes.h"
#include "vehicle/BrakeFade.h"
#include "vehicle/BrakeSqueak.h"
#include "vehicle/CarUserControl.h"
#include "vehicle/Fuel.h"
#include "vehicle/Gearbox.h"
#include "vehicle/SmoothSteering.h"

using engine::Button;
using engine::GameObject;
using engine::Vec2;
using uibuild::Place;
namespace layout = drivelayout;

namespace {

// Captions share keys of one size (pictures::kKey), so single letters can be large while whole
// words such as CRUISE and ROOF need the smaller size.
constexpr float kLetterSize = 28.0f;
constexpr float kWordSize = 16.0f;
constexpr float kSpeedoCharacterSize = 0.05f;  // metres
constexpr engine::Color kFuelColour{1.0f, 0.7f, 0.15f, 1.0f};

// Short-hand for adding widgets to one canvas. It only holds references, so it must not outlive
// the scene or the canvas; buildDrivingControls keeps it as a local for the length of the build.
class Layout {
  public:
    Layout(engine::Scene& scene, GameObject& canvas) : scene_(scene), canvas_(canvas) {}

    // Without a parent the widget goes straight onto the canvas. With one, its Place is relative
    // to that parent, as the gear keys and the parts of the fuel gauge rely on.
    GameObject& widget(const std::string& name, const Place& place, GameObject* parent = nullptr) {
        return uibuild::widget(scene_, parent ? *parent : canvas_, name, place);
    }
    // An image showing the stock picture of its own name.
    engine::Image& image(const std::string& name, const Place& place,
                         GameObject* parent = nullptr) {
        auto& img = widget(name, place, parent).addComponent<engine::Image>();
        // The object's name doubles as the sprite key, so renaming a widget also changes which
        // picture it asks for.
        img.sprite = name;
        return img;
    }
    Button& button(const std::string& name, const Place& place, GameObject* parent = nullptr) {
        // The image goes on first and the Button joins it on the same object, which is why
        // buildGearSelector can fetch an Image from any of its keys.
        return image(name, place, parent).gameObject().addComponent<Button>();
    }
    void caption(Button& button, const std::string& text, float fontSize) {
        uibuild::caption(scene_, button.gameObject(), text, fontSize);
    }

  private:
    engine::Scene& scene_;
    GameObject& canvas_;
};

// A pedal calls its handler with 1 when pressed and 0 when let go.
template <class Handler>
void bindPedal(Button& button, Handler handler) {
    // Both lambdas keep their own copy of the handler, so the handler may be a temporary, but
    // whatever it captures by reference must live as long as the button.
    button.onPress.push_back([handler] { handler(1); });
    button.onRelease.push_back([handler] { handler(0); });
}

// Must run before buildGearSelector and buildSteering, which store the gearbox and the steering
// sets in the AccAndBrakes made here. The handlers capture that component and not the
// DrivingControls record, which is a local of buildDrivingControls and is returned by value.
void buildPedals(Layout& ui, GameObject& canvas, DrivingControls& c) {
    c.pedals = &canvas.addComponent<AccAndBrakes>();
    AccAndBrakes& pedals = *c.pedals;
    c.gas = &ui.button("GasPedal", layout::kGasPedal);
    // The gas pedal's object gets an Animator, which AccAndBrakes holds; the brake and handbrake
    // get none.
    pedals.gas = &c.gas->gameObject().addComponent<engine::Animator>();
    c.brake = &ui.button("BrakePedal", layout::kBrakePedal);
    c.handbrake = &ui.button("Handbrake", layout::kHandbrake);
    bindPedal(*c.gas, [&pedals](int press) { pedals.Acc(press); });
    bindPedal(*c.brake, [&pedals](int press) { pedals.Break(press); });
    bindPedal(*c.handbrake, [&pedals](int press) { pedals.HandB(press); });
}

void buildGearSelector(Layout& ui, DrivingControls& c) {
    GameObject& panel = ui.widget("GearSelector", layout::kGearSelector);
    c.gearbox = &panel.addComponent<Gearbox>();
    Gearbox& gearbox = *c.gearbox;
    auto gearButton = [&](const char* name, int row, const char* text, float size) -> Button& {
        // Rows count from the top, one key and one gap apart. Row 4 starts at 4 keys + 4 gaps and
        // ends at 5 keys + 4 gaps, exactly the height of kGearSelector. A sixth key would overflow
        // the panel unless kGearKeys grows too.
        float y = static_cast<float>(row) * (pictures::kKey.y + layout::kGap);
        Button& b = ui.button(name, {uibuild::kTopLeft, {0.0f, y}, pictures::kKey}, &panel);
        ui.caption(b, text, size);
        return b;
    };
    c.drive = &gearButton("GearD", 0, "D", kLetterSize);
    c.reverse = &gearButton("GearR", 1, "R", kLetterSize);
    c.neutral = &gearButton("GearN", 2, "N", kLetterSize);
    c.sport = &gearButton("GearS", 3, "S", kLetterSize);
    c.cruise = &gearButton("Cruise", 4, "CRUISE", kWordSize);
    // The slots are picked by Gearbox's own constants, not by the order of the keys on screen, so
    // the rows can be rearranged without touching this mapping.
    gearbox.Gears[Gearbox::kSportIndicator] = c.sport->gameObject().getComponent<engine::Image>();
    gearbox.Gears[Gearbox::kDriveIndicator] = c.drive->gameObject().getComponent<engine::Image>();
    gearbox.Gears[Gearbox::kReverseIndicator] =
        c.reverse->gameObject().getComponent<engine::Image>();
    gearbox.Gears[Gearbox::kNeutralIndicator] =
        c.neutral->gameObject().getComponent<engine::Image>();
    gearbox.CruiseControl = c.cruise->gameObject().getComponent<engine::Image>();
    c.drive->onClick.push_back([&gearbox] { gearbox.Drive(); });
    c.reverse->onClick.push_back([&gearbox] { gearbox.Reverse(); });
    c.neutral->onClick.push_back([&gearbox] { gearbox.Neutral(); });
    c.sport->onClick.push_back([&gearbox] { gearbox.Sport(); });
    c.cruise->onClick.push_back([&gearbox] { gearbox.CruiseC(false); });
    // Links the pedals back to the gearbox; c.pedals has to be set by buildPedals by now.
    c.pedals->gb = &gearbox;
}

// An arrow steers while held, whether or not the finger lifts over it.
void bindArrow(Button& arrow, SmoothSteering& steering, int direction) {
    // The direction is -1 for left and 1 for right. Release passes no direction, so dePressSteer
    // is the same call for both arrows.
    arrow.onPress.push_back([&steering, direction] { steering.pressSteer(direction); });
    arrow.onRelease.push_back([&steering] { steering.dePressSteer(); });
}

// Makes the holder of one way of steering, 0 for the arrows and 1 for the wheel, and files it
// under that index both in the record and in AccAndBrakes. The index is also part of the name by
// which DriveLayout.cpp looks the set up.
GameObject& steeringSet(Layout& ui, DrivingControls& c, int set) {
    GameObject& holder = ui.widget("SteeringSet" + std::to_string(set), {});
    // The empty Place gives the holder no useful size. Stretched over the canvas, it lets the
    // bottom-left Places of its children refer to the canvas's corner.
    holder.getComponent<engine::RectTransform>()->stretchToParent();
    c.steeringSets[set] = &holder;
    c.pedals->Steering[set] = &holder;
    return holder;
}

void buildSteering(Layout& ui, DrivingControls& c) {
    GameObject& arrows = steeringSet(ui, c, 0);
    c.steering = &arrows.addComponent<SmoothSteering>();
    c.steerLeft = &ui.button("SteerLeft", layout::kSteerLeft, &arrows);
    c.steerRight = &ui.button("SteerRight", layout::kSteerRight, &arrows);
    bindArrow(*c.steerLeft, *c.steering, -1);
    bindArrow(*c.steerRight, *c.steering, 1);

    GameObject& wheelSet = steeringSet(ui, c, 1);
    GameObject& wheel = ui.image("SteeringWheel", layout::kSteeringWheel, &wheelSet).gameObject();
    c.wheel = &wheel.addComponent<engine::TouchWheel>();
    // The wheel reports under the axis name that CarUserControl defines; taking the constant from
    // there keeps the two sides in step.
    c.wheel->axisName = CarUserControl::kSteeringAxis;
}

// The fuel gauge: a pump, then the level over its track. Both backgrounds go in the
// interior view. Like every gauge, it takes the touches over it.
void buildFuelGauge(Layout& ui, DrivingControls& c) {
    using pictures::kFuelBar;
    using pictures::kFuelPump;
    GameObject& gauge = ui.widget("FuelGauge", layout::kFuelGauge);
    // The gauge is as wide as pump + 8 + bar, so pinning the bar to its right edge and the pump to
    // its left leaves 8 units between them.
    const Place bar{uibuild::kTopRight, {}, kFuelBar};
    const Place places[] = {bar, {uibuild::kTopLeft, {}, kFuelPump}};
    std::array<GameObject*, 2> backgrounds{};
    for (int i = 0; i < 2; ++i) {
        auto& bg = ui.image("FuelGaugeBg" + std::to_string(i), places[i], &gauge);
        backgrounds[i] = &bg.gameObject();
    }
    // Uses the same Place as background 0, the track, and is created after it so that it lies on
    // top. Only this image has a horizontal fill; the track stays whole behind it.
    c.fuelGauge = &ui.image("FuelLoad", bar, &gauge);
    c.fuelGauge->color = kFuelColour;
    c.fuelGauge->fillMethod = engine::FillMethod::Horizontal;
    // The level itself takes no touches; the track beneath it, with the same outline, still does.
    c.fuelGauge->raycastTarget = false;
    c.fuel->FuelLoad = c.fuelGauge;
    c.fuel->Bg = backgrounds;
}

// Needs dressCar to have run: the fuel, brake fade and driver components it hands the widgets to
// are created there.
void buildInstruments(Layout& ui, DrivingControls& c) {
    buildFuelGauge(ui, c);
    c.brakeLamp = &ui.image("BrakeLamp", layout::kBrakeLamp);
    c.brakeFade->brkDisplay = c.brakeLamp;

    c.gearReadout = &ui.widget("GearReadout", layout::kGearReadout).addComponent<engine::Text>();
    c.gearReadout->alignment = engine::TextAnchor::MiddleCenter;
    c.driver->HasGears = true;
    c.driver->Gears = c.gearReadout;
}

// The wheel the driver turns: the car model's own, carried on its air suspension, or where the
// model has none, an empty object in its place.
GameObject* steeringWheel(engine::Scene& scene, GameObject& car, const DriverSetup& setup) {
    if (GameObject* modelWheel = car.findChild("AirBody/SteeringWheel")) return modelWheel;
    GameObject& wheel = scene.createObject("SteeringWheel", &car);
    wheel.transform().setLocalPosition(setup.steeringWheel);
    return &wheel;
}

// Where the speed read-out sits: under the top of the model's wheel, seen through it from the
// driver's seat, or where the driver's kit says when the car has no model.
engine::Vec3 speedoAt(const GameObject& wheel, const DriverSetup& setup) {
    constexpr engine::Vec3 kBehindTheWheel{0.0f, 0.1f, 0.15f};
    if (wheel.getComponent<engine::MeshRenderer>())
        return wheel.transform().localPosition() + kBehindTheWheel;
    return setup.speedo;
}

// Runs first of the build steps because it creates the driver, fuel and brake components that
// buildInstruments and buildRoof dereference. The values that differ between cars come from
// driverSetup(carIndex).
void dressCar(engine::Scene& scene, GameObject& car, int carIndex, DrivingControls& c) {
    const DriverSetup& setup = driverSetup(carIndex);
    c.driver = &car.addComponent<CarUserControl>();
    CarUserControl& driver = *c.driver;

    driver.HasSteeringWheel = true;
    // Has to be set before the speedo is placed, since speedoAt reads this wheel's position.
    driver.SteeringWheel = steeringWheel(scene, car, setup);

    GameObject& speedo = scene.createObject("Speedo", &car);
    speedo.transform().setLocalPosition(speedoAt(*driver.SteeringWheel, setup));
    driver.HasSpeedo = true;
    driver.Speedometer = &speedo.addComponent<engine::TextMesh>("0");
    driver.Speedometer->color = engine::Color::white();
    driver.Speedometer->characterSize = kSpeedoCharacterSize;

    if (setup.hasWing) {
        GameObject& wing = scene.createObject("RearWing", &car);
        driver.HasWing = true;
        driver.wing = &wing.addComponent<engine::Animator>();
    }

    c.fuel = &car.addComponent<Fuel>();
    c.fuel->CurrentCar = carIndex;
    c.fuel->GasTank = setup.gasTank;
    c.fuel->FuelConsumption = setup.fuelConsumption;

    c.brakeFade = &car.addComponent<BrakeFade>();
    c.brakeFade->fadeResist = setup.fadeResist;
    for (int i = 0; i < 4; ++i) {
        GameObject& disc = scene.createObject("BrakeDisc" + std::to_string(i), &car);
        // Discs are added in the order 0 to 3, so the index in brakes matches the number in the
        // object's name.
        c.brakeFade->brakes.push_back(&disc.addComponent<engine::MeshRenderer>());
    }
    c.brakeSqueak = &car.addComponent<BrakeSqueak>();
    c.brakeSqueak->squeak = &addSound(scene.createObject("BrakeSqueal", &car), Sound::BrakeSqueal);
}

void buildRoof(engine::Scene& scene, Layout& ui, GameObject& car, int carIndex,
               DrivingControls& c) {
    // A car without a roof gets neither the button nor the roof object, and c.roof is left as it
    // was, so users of the record must allow for that.
    if (!driverSetup(carIndex).hasRoof) return;
    CarUserControl& driver = *c.driver;
    driver.HasRoof = true;
    driver.roof = &scene.createObject("Roof", &car);
    c.roof = &ui.button("RoofButton", layout::kRoofButton);
    ui.caption(*c.roof, "ROOF", kWordSize);
    driver.roofBtn = &c.roof->gameObject();
    driver.roofBtn->setActive(false);  // the car shows it when the level starts
    c.roof->onClick.push_back([&driver] { driver.RoofUpDown(); });
}

// Gamepads and keyboards drive through the same buttons as fingers do: triggers for the
// pedals, face buttons and the d-pad for the gearbox; arrow keys and space on a keyboard.
void bindShortcut(Button* button, engine::KeyCode key, std::optional<engine::GamepadAxis> trigger,
                  std::optional<engine::GamepadButton> pad) {
    // An empty optional leaves that kind of gamepad input unassigned. The button is dereferenced
    // unchecked, so it must already have been built.
    auto& shortcut = button->gameObject().addComponent<engine::ButtonShortcut>();
    shortcut.key = key;
    shortcut.gamepadAxis = trigger;
    shortcut.gamepadButton = pad;
}

// Binds only buttons that are built for every car. The roof key is left out, as c.roof is not set
// for cars without a roof.
void bindShortcuts(DrivingControls& c) {
    using engine::GamepadAxis;
    using engine::GamepadButton;
    using engine::KeyCode;
    bindShortcut(c.gas, KeyCode::UpArrow, GamepadAxis::RightTrigger, std::nullopt);
    bindShortcut(c.brake, KeyCode::DownArrow, GamepadAxis::LeftTrigger, std::nullopt);
    bindShortcut(c.handbrake, KeyCode::Space, std::nullopt, GamepadButton::A);
    bindShortcut(c.drive, KeyCode::D, std::nullopt, GamepadButton::DpadUp);
    bindShortcut(c.reverse, KeyCode::R, std::nullopt, GamepadButton::DpadDown);
    bindShortcut(c.neutral, KeyCode::N, std::nullopt, GamepadButton::DpadLeft);
    bindShortcut(c.sport, KeyCode::S, std::nullopt, GamepadButton::DpadRight);
    bindShortcut(c.cruise, KeyCode::X, std::nullopt, GamepadButton::Y);
}

}  // namespace

DrivingControls buildDrivingControls(engine::Scene& scene, GameObject& car, int carIndex) {
    // The record holds plain pointers to objects and components created in the scene, so returning
    // it by value is fine, but it must not be used once those objects are gone.
    DrivingControls c;
    c.canvas = &scene.createObject("DrivingControls");
    c.canvas->addComponent<engine::Canvas>();
    Layout ui(scene, *c.canvas);
    // The car comes first, then the pedals, then the gearbox and steering that hook into them; the
    // shortcuts follow once their buttons exist.
    dressCar(scene, car, carIndex, c);
    buildPedals(ui, *c.canvas, c);
    buildGearSelector(ui, c);
    buildSteering(ui, c);
    buildInstruments(ui, c);
    buildRoof(scene, ui, car, carIndex, c);
    bindShortcuts(c);
    return c;
}
