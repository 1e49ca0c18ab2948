#include "scenes/prefabs/SpeedCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/render/TextMesh.h"
#include "engine/physics/BoxCollider.h"
#include "missions/SpeedCam.h"
#include "scenes/prefabs/MeshBuilder.h"
#include "scenes/prefabs/Scenery.h"
#include "scenes/prefabs/SpeedSign.h"

using engine::Color;
using engine::Quat;
using engine::Vec3;

namespace {

constexpr float kPostHeight = 4.0f;
constexpr Vec3 kHousing{0.55f, 0.6f, 0.9f};  // across, up, along its view
constexpr float kTriggerHeight = 4.0f, kTriggerLength = 2.5f;
constexpr float kSignBeside = 0.6f;  // the limit sign's post, beside the camera's along the road
constexpr float kFlashRange = 30.0f, kFlashIntensity = 6.0f;

constexpr Color kPostGrey{0.45f, 0.46f, 0.48f, 1.0f};
constexpr Color kHousingGrey{0.55f, 0.56f, 0.56f, 1.0f};
constexpr Color kLens{0.05f, 0.05f, 0.07f, 1.0f};
constexpr Color kFlashGlow{1.0f, 0.12f, 0.08f, 1.0f};  // the red flash of a roadside camera

// The way the traffic of the lane beside the post drives (cars keep to the right).
Vec3 nearLaneHeading(const SpeedCameraSetup& s) {
    return s.northSouth ? Vec3{0, 0, s.side} : Vec3{-s.side, 0, 0};
}

Vec3 acrossRoad(const SpeedCameraSetup& s) {
    return s.northSouth ? Vec3{s.side, 0, 0} : Vec3{0, 0, s.side};
}

// The post and the housing, in the post's frame: the housing looks along -Z, at the cars
// coming.
engine::MeshPtr cameraMesh() {
    MeshBuilder m;
    m.add(engine::shapes::cylinder(0.08f, kPostHeight, 8),
          {{0, kPostHeight / 2, 0}, Quat::identity()}, kPostGrey);
    const Vec3 lo{-kHousing.x / 2, kPostHeight, -kHousing.z / 2};
    m.box(lo, lo + kHousing, kHousingGrey, kHousingGrey);
    m.add(engine::shapes::cylinder(0.14f, 0.04f, 12),
          {{0, kPostHeight + kHousing.y / 2, -kHousing.z / 2 - 0.01f},
           Quat::euler(90.0f, 0.0f, 0.0f)},
          kLens);
    return m.finish();
}

// The flash: a glowing red pane over the lens and a lamp in front of it that lights the street
// and the car red.
engine::GameObject& flash(engine::Scene& scene, engine::GameObject& post) {
    engine::GameObject& light = scene.createObject("Flash", &post);
    light.transform().setLocalPosition(
        {0, kPostHeight + kHousing.y * 0.8f, -kHousing.z / 2 - 0.03f});
    scenery::show(light, engine::makeMesh(engine::shapes::box({0.45f, 0.22f, 0.02f})),
                  engine::makeMaterial("CameraFlash", kFlashGlow, kFlashGlow, false));
    engine::GameObject& lamp = scene.createObject("FlashLamp", &light);
    lamp.transform().setLocalPosition({0, 0, -1.0f});
    auto& l = lamp.addComponent<engine::Light>(engine::LightType::Point);
    l.color = kFlashGlow;
    l.intensity = kFlashIntensity;
    l.range = kFlashRange;
    light.setActive(false);
    return light;
}

}  // namespace

SpeedCam& buildSpeedCamera(engine::Scene& scene, engine::GameObject& parent,
                           const SpeedCameraSetup& setup) {
    engine::GameObject& camera = scene.createObject("SpeedCamera", &parent);
    camera.transform().setPosition(setup.road);
    auto& gate = camera.addComponent<engine::BoxCollider>();
    gate.isTrigger = true;
    gate.center = {0, kTriggerHeight / 2, 0};
    gate.size = setup.northSouth ? Vec3{setup.reach, kTriggerHeight, kTriggerLength}
                                 : Vec3{kTriggerLength, kTriggerHeight, setup.reach};

    const Vec3 heading = nearLaneHeading(setup);
    const Quat facingTraffic = Quat::lookRotation(heading);  // the housing's -Z meets the cars
    const Vec3 foot = setup.road + acrossRoad(setup) * setup.postOffset;
    engine::GameObject& post = scene.createObject("CameraPost", &camera);
    post.transform().setPosition(foot);
    post.transform().setRotation(facingTraffic);
    scenery::show(post, cameraMesh(), scenery::vertexColoured("SpeedCamera"));
    auto& pole = post.addComponent<engine::BoxCollider>();
    pole.center = {0, kPostHeight / 2, 0};
    pole.size = {0.3f, kPostHeight, 0.3f};

    // The limit is 55 km/h whatever the dashboard shows, so the sign says so.
    engine::TextMesh& limit =
        buildSpeedSign(scene, foot - heading * kSignBeside, facingTraffic, "55", &camera);
    engine::GameObject& unit = scene.createObject("LimitUnit", limit.gameObject().parent());
    unit.transform().setLocalPosition({0.0f, kSpeedSignHeight - 0.22f, -0.04f});
    auto& unitText = unit.addComponent<engine::TextMesh>("km/h");
    unitText.characterSize = 0.09f;
    unitText.color = Color::black();
    auto& sign = limit.gameObject().parent()->addComponent<engine::BoxCollider>();
    sign.center = {0, kSpeedSignHeight / 2, 0};
    sign.size = {0.2f, kSpeedSignHeight, 0.2f};

    auto& cam = camera.addComponent<SpeedCam>();
    cam.lights = {&flash(scene, post)};
    return cam;
}
