/*
 * Builds a car's body box with its lamps, plate and sticker, a camera looking back, and the
 * on-screen controls for lamps, ride height and mirror. buildCarParts runs the steps in order and
 * collects pointers in one CarParts that later steps read, so the body must exist before anything
 * is attached to it, and the canvas before its panels. Places on the body come from one BodyFrame,
 * worked out from the car's setup. The camera and the mirror picture are tied together only by the
 * name of the render texture.
 */
#include "scenes/CarParts.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/audio/SoundLibrary.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RawImage.h"
#include "scenes/CarSetups.h"
#include "scenes/UiBuild.h"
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
using engine::MeshRenderer;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec3 kLampSize{0.3f, 0.12f, 0.04f};
constexpr float kLampInset = 0.45f;  // from the body's side to the lamp's centre
constexpr Vec3 kPlateSize{0.52f, 0.12f, 0.01f};
constexpr float kBeamAngle = 60.0f;
constexpr Vec2 kSwitchSize{70.0f, 60.0f};
constexpr Vec2 kRideButtonSize{80.0f, 80.0f};
constexpr Vec2 kRearViewSize{320.0f, 90.0f};
constexpr float kMargin = 30.0f;
constexpr float kGap = 15.0f;
// Used both by the camera that draws and by the picture that shows it; two different names would
// leave the mirror without its image.
constexpr const char* kRearViewTexture = "RearView";

// Where the parts go on the car's body box.
struct BodyFrame {
    float front, rear, lampHeight, halfWidth, top;
};

// A centre z of 0.1 with a length of 4.0 gives front 2.1 and rear -1.9. The centre's x is not
// used: halfWidth counts from x = 0, so the lamp pairs are symmetric about the body's origin.
BodyFrame frameOf(const BodySetup& body) {
    return {body.centre.z + body.size.z / 2.0f, body.centre.z - body.size.z / 2.0f, body.centre.y,
            body.size.x / 2.0f, body.centre.y + body.size.y / 2.0f};
}

// The position is relative to the parent. The returned renderer also leads to the new object
// through gameObject(), which the plate uses to hang its text on.
MeshRenderer& addPart(engine::Scene& scene, GameObject& parent, const std::string& name, Vec3 at,
                      const engine::MeshPtr& mesh, const engine::MaterialPtr& material) {
    GameObject& part = scene.createObject(name, &parent);
    part.transform().setLocalPosition(at);
    return part.addComponent<MeshRenderer>(mesh, material);
}

void paintBody(engine::Scene& scene, GameObject& body, int carIndex, const BodySetup& setup,
               CarParts& parts) {
    auto shell = std::make_shared<const engine::Mesh>(engine::shapes::box(setup.size));
    auto primer = engine::makeMaterial("CarPaint", engine::Color::white());
    parts.paint = &body.addComponent<CarColor>();
    parts.paint->CurrentCar = carIndex;
    // The shell is centred on the setup's centre, not on the body's origin, which matches the
    // frame the lamps are placed by.
    parts.paint->Paint.push_back(&addPart(scene, body, "BodyShell", setup.centre, shell, primer));
}

// A pair of lamps at one end of the body, left and right.
void addLampPair(engine::Scene& scene, GameObject& body, const char* name, float z, float y,
                 float halfWidth, Lights& lamps, std::vector<MeshRenderer*>& group) {
    // One lens mesh serves both lamps of the pair.
    auto lens = std::make_shared<const engine::Mesh>(engine::shapes::box(kLampSize));
    for (float side : {-1.0f, 1.0f}) {
        const std::string n = std::string(name) + (side < 0 ? "Left" : "Right");
        // With a halfWidth of 0.9 the lamps sit at x = -0.45 and 0.45. A halfWidth under 0.45
        // would swap the two sides, since the inset would reach past the middle.
        group.push_back(&addPart(scene, body, n, {side * (halfWidth - kLampInset), y, z}, lens,
                                 lamps.LightOff));
    }
}

void fitLamps(engine::Scene& scene, GameObject& body, const BodyFrame& f, CarParts& parts) {
    Lights& lamps = *(parts.lamps = &body.addComponent<Lights>());
    lamps.LightObject = false;
    lamps.LightOn =
        engine::makeMaterial("LampLit", engine::Color::white(), engine::Color::white(), false);
    // Has to be set before the first addLampPair, which gives this material to each new lamp.
    lamps.LightOff = engine::makeMaterial("LampUnlit", {0.35f, 0.35f, 0.35f, 1.0f});
    // Lamps at the same end share one z and are told apart by height: running lamps 0.15 and fog
    // lamps 0.3 below the head lamps, brake lamps 0.15 above and reversing lamps 0.15 below the
    // tail lamps. A lamp is 0.12 high, so steps of 0.15 leave a gap of 0.03.
    const float y = f.lampHeight;
    // Head and tail lamps go into the same group, so switching that group changes both ends of the
    // car.
    addLampPair(scene, body, "HeadLamp", f.front, y, f.halfWidth, lamps,
                lamps.MainLightsBackAndFront);
    addLampPair(scene, body, "TailLamp", f.rear, y, f.halfWidth, lamps,
                lamps.MainLightsBackAndFront);
    addLampPair(scene, body, "RunningLamp", f.front, y - 0.15f, f.halfWidth, lamps,
                lamps.DaytimeLights);
    addLampPair(scene, body, "FogLamp", f.front, y - 0.3f, f.halfWidth, lamps, lamps.FogLights);
    addLampPair(scene, body, "BrakeLamp", f.rear, y + 0.15f, f.halfWidth, lamps, lamps.BrakeLights);
    addLampPair(scene, body, "ReversingLamp", f.rear, y - 0.15f, f.halfWidth, lamps,
                lamps.ReverseLights);

    GameObject& beam = scene.createObject("HeadlightBeam", &body);
    beam.transform().setLocalPosition({0.0f, y, f.front});
    parts.beam = &beam.addComponent<engine::Light>(engine::LightType::Spot);
    parts.beam->spotAngle = kBeamAngle;
    // No intensity means no light: the beam stays dark until something raises it.
    parts.beam->intensity = 0.0f;
    lamps.Beams.push_back(parts.beam);
}

void fitPlateAndSticker(engine::Scene& scene, GameObject& body, const BodyFrame& f,
                        CarParts& parts) {
    auto plateMesh = std::make_shared<const engine::Mesh>(engine::shapes::box(kPlateSize));
    auto plateWhite = engine::makeMaterial("NumberPlate", engine::Color::white());
    GameObject& plate = addPart(scene, body, "NumberPlate", {0.0f, f.lampHeight - 0.2f, f.rear},
                                plateMesh, plateWhite)
                            .gameObject();
    // Read from behind the car: the text faces backwards.
    GameObject& plateText = scene.createObject("PlateText", &plate);
    // The plate's rear face is half its thickness, 0.005, from its centre. A full thickness puts
    // the text 0.005 behind that face, so it does not sink into the box.
    plateText.transform().setLocalPosition({0.0f, 0.0f, -kPlateSize.z});
    plateText.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    parts.plate = &plate.addComponent<NumberPlate>();
    parts.plate->PlateText = &plateText.addComponent<engine::TextMesh>();

    GameObject& sticker = scene.createObject("Sticker", &body);
    // The extra 0.01 lifts the text off the shell's side, where the two surfaces would otherwise
    // coincide.
    sticker.transform().setLocalPosition({f.halfWidth + 0.01f, f.lampHeight, 0.0f});
    sticker.transform().setLocalEulerAngles({0.0f, -90.0f, 0.0f});  // on the right flank
    parts.sticker = &sticker.addComponent<Sticker>();
    parts.sticker->StickerText = &sticker.addComponent<engine::TextMesh>();
}

// A camera looking back from the roof draws what the mirror shows.
void fitRearViewCamera(engine::Scene& scene, GameObject& car, const BodyFrame& f) {
    // A child of the car and not of Body, unlike the lamps and the plate, so moving Body alone
    // leaves the view where it is.
    GameObject& eye = scene.createObject("RearViewCamera", &car);
    eye.transform().setLocalPosition({0.0f, f.top + 0.1f, 0.0f});
    eye.transform().setLocalEulerAngles({0.0f, 180.0f, 0.0f});
    auto& camera = eye.addComponent<engine::Camera>();
    // 512 by 144 has the same proportions as the 320 by 90 picture on screen, so the image is not
    // stretched. Change both sizes together.
    camera.targetTexture = engine::makeRenderTexture(kRearViewTexture, 512, 144);
}

// The name serves as the object's name and as its sprite, so renaming a button also changes the
// picture it asks for.
engine::Button& button(engine::Scene& scene, GameObject& parent, const std::string& name,
                       Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& o = uibuild::widget(scene, parent, name, anchor, position, size);
    o.addComponent<engine::Image>().sprite = name;
    return o.addComponent<engine::Button>();
}

void buildLampSwitches(engine::Scene& scene, CarParts& parts) {
    const char* names[] = {"LampDaytime", "LampLowBeam", "LampHighBeam", "LampHazards"};
    // Four switches and the three gaps between them: 4 * 70 + 3 * 15 = 325.
    const float rowWidth = 4 * kSwitchSize.x + 3 * kGap;
    // The mirror button uses the same corner and margins; the additional 150 moves this row to the
    // left of it.
    GameObject& panel = uibuild::widget(scene, *parts.canvas, "LampSwitches", uibuild::kTopRight,
                                        {-kMargin - 150.0f, kMargin}, {rowWidth, kSwitchSize.y});
    LightsController& switches = *(parts.switches = &panel.addComponent<LightsController>());
    for (int i = 0; i < 4; ++i) {
        const float x = static_cast<float>(i) * (kSwitchSize.x + kGap);
        parts.lampButtons[i] =
            &button(scene, panel, names[i], uibuild::kTopLeft, {x, 0.0f}, kSwitchSize);
        switches.Lights[i] = parts.lampButtons[i]->gameObject().getComponent<engine::Image>();
    }
    using Handler = void (LightsController::*)();
    // Must keep the order of names: the index ties sprite, button, image and handler together, and
    // reordering one array alone would make a button work the wrong lamps.
    const Handler handlers[] = {&LightsController::Daytime, &LightsController::LowBeam,
                                &LightsController::HighBeam, &LightsController::Hazards};
    // The handler is copied because the array is gone by the time of a click. The controller is
    // captured by reference and has to live as long as the buttons, which are children of its
    // panel.
    for (int i = 0; i < 4; ++i)
        parts.lampButtons[i]->onClick.push_back([&switches, h = handlers[i]] { (switches.*h)(); });
}

void buildRideHeightButtons(engine::Scene& scene, CarParts& parts) {
    GameObject& panel = uibuild::widget(scene, *parts.canvas, "RideHeight", uibuild::kBottomLeft,
                                        {kMargin, -kMargin - 360.0f},
                                        {kRideButtonSize.x, 2 * kRideButtonSize.y + kGap});
    RideHeight& ride = *(parts.rideHeight = &panel.addComponent<RideHeight>());
    ride.ps = &engine::SoundLibrary::of(scene.world()).addSource(panel, engine::Sound::AirPump);
    parts.raise = &button(scene, panel, "RideRaise", uibuild::kTopLeft, {}, kRideButtonSize);
    // Starts at y = 80 + 15 = 95 and ends at 175, exactly the height given to the panel.
    parts.lower = &button(scene, panel, "RideLower", uibuild::kTopLeft,
                          {0.0f, kRideButtonSize.y + kGap}, kRideButtonSize);
    // Bound to press and release instead of click, so RideHeight learns when a hold begins and
    // when it ends. The list also sets the order in btns: lower first, then raise, the reverse of
    // their creation.
    for (auto [b, dir] :
         {std::pair{parts.lower, RideHeight::kLower}, {parts.raise, RideHeight::kRaise}}) {
        b->onPress.push_back([&ride, dir] { ride.press(dir); });
        b->onRelease.push_back([&ride] { ride.dePress(); });
        ride.btns.push_back(&b->gameObject());
    }
}

void buildMirror(engine::Scene& scene, CarParts& parts) {
    constexpr Vec2 kTopCentre{0.5f, 0.0f};
    GameObject& view = uibuild::widget(scene, *parts.canvas, "RearViewMirror", kTopCentre,
                                       {0.0f, kMargin}, kRearViewSize);
    auto& picture = view.addComponent<engine::RawImage>();
    picture.texture = kRearViewTexture;
    // Keeps the picture from catching touches meant for what lies beneath it.
    picture.raycastTarget = false;
    view.setActive(false);
    parts.rearView = &view;

    parts.mirrorButton = &button(scene, *parts.canvas, "MirrorButton", uibuild::kTopRight,
                                 {-kMargin, kMargin}, kSwitchSize);
    // The switch sits on the button and not on the view, so it stays on an active object while the
    // view is hidden.
    parts.mirrorSwitch = &parts.mirrorButton->gameObject().addComponent<mirror>();
    parts.mirrorSwitch->Mirror = &view;
    // Copies the pointer itself: parts refers to a local of buildCarParts, which is gone once that
    // function has returned.
    parts.mirrorButton->onClick.push_back([m = parts.mirrorSwitch] { m->MirrorShow(); });
}

}  // namespace

// The pointers handed back do not own anything; the objects were created by the scene, and a
// pointer is good only while its object exists.
CarParts buildCarParts(engine::Scene& scene, GameObject& car, int carIndex) {
    CarParts parts;
    const BodySetup& setup = carSetup(carIndex).body;
    const BodyFrame frame = frameOf(setup);
    parts.suspension = &car.addComponent<RealisticSuspension>();

    parts.body = &scene.createObject("Body", &car);
    parts.air = &car.addComponent<AirSuspension>();
    // Lamps, plate and sticker are children of Body, so they follow any movement applied to it.
    parts.air->tr = parts.body;
    paintBody(scene, *parts.body, carIndex, setup, parts);
    fitLamps(scene, *parts.body, frame, parts);
    fitPlateAndSticker(scene, *parts.body, frame, parts);
    fitRearViewCamera(scene, car, frame);

    // Created without a parent, so the controls do not move or turn with the car.
    parts.canvas = &scene.createObject("CarPartsControls");
    parts.canvas->addComponent<engine::Canvas>();
    buildLampSwitches(scene, parts);
    buildRideHeightButtons(scene, parts);
    buildMirror(scene, parts);
    return parts;
}
