/*
 * Turns the test ground into an evening driving level. Ground and car are built first, then the
 * controls, the dashboard, the views that need its canvas, and the day-night clock. The sky comes
 * last because it gathers the cameras that exist at that moment. While the level runs, the link
 * between clock and sky is the world's ambient colour, which SkyColour reads back.
 */
#include "scenes/TestDrive.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/render/RenderSettings.h"
#include "instruments/LightingManager.h"
#include "instruments/LightingPreset.h"
#include "instruments/StreetLight.h"
#include "scenes/CameraRig.h"
#include "scenes/Dashboard.h"
#include "scenes/DrivingControls.h"
#include "scenes/Minimap.h"
#include "scenes/SkyColour.h"
#include "scenes/TestGround.h"
#include "state/Keys.h"

namespace {

// An evening: the clock starts at 18:00 and runs an hour a minute.
constexpr int kStartHour = 18;
constexpr float kHoursPerSecond = 1.0f / 60.0f;
constexpr int kLampCount = 6;
constexpr float kLampSpacing = 40.0f;
constexpr float kLampHeight = 6.0f;
constexpr float kLampIntensity = 1.5f;
constexpr float kGroundSize = 1200.0f;
constexpr int kDrivingFrameRate = 80;

// Key positions are fractions of a day: 0.5 is noon and 0.75 is 18:00, where the level starts, at
// dusk. Both gradients have the same colour at 0 and at 1, so midnight brings no jump.
std::shared_ptr<const LightingPreset> eveningColours() {
    const engine::Color night{0.04f, 0.05f, 0.1f, 1.0f};
    const engine::Color dusk{0.45f, 0.3f, 0.3f, 1.0f};
    // Equal to SkyColour's default dayAmbient, so the sky is fully the day's at noon. Against it
    // the dusk colour gives a daylight of about 0.58 and the night colour about 0.09; change one
    // without the other and the sky shifts.
    const engine::Color day{0.55f, 0.58f, 0.62f, 1.0f};
    const engine::Color sunset{1.0f, 0.55f, 0.3f, 1.0f};
    const engine::Color noon{1.0f, 0.97f, 0.9f, 1.0f};
    auto preset = std::make_shared<LightingPreset>();
    preset->AmbientColor.setKeys(
        {{night, 0.0f}, {dusk, 0.25f}, {day, 0.5f}, {dusk, 0.75f}, {night, 0.83f}, {night, 1.0f}});
    // The sun is black from 0.8, about 19:12, while the ambient light goes on fading until 0.83,
    // about 19:55.
    preset->DirectionalColor.setKeys({{engine::Color::black(), 0.0f},
                                      {sunset, 0.27f},
                                      {noon, 0.5f},
                                      {sunset, 0.73f},
                                      {engine::Color::black(), 0.8f},
                                      {engine::Color::black(), 1.0f}});
    return preset;
}

void addScenery(engine::Scene& scene) {
    auto ground = std::make_shared<const engine::Mesh>(engine::shapes::grid(
        kGroundSize, kGroundSize, 60, 60, {0.32f, 0.34f, 0.33f, 1}, {0.28f, 0.3f, 0.29f, 1}));
    auto& r = scene.createObject("GroundSurface")
                  .addComponent<engine::MeshRenderer>(
                      ground, engine::makeMaterial("ground", engine::Color::white()));
    r.isStatic = true;
    r.castShadows = false;
}

void addDayAndNight(engine::Scene& scene) {
    auto& sun =
        scene.createObject("Sun").addComponent<engine::Light>(engine::LightType::Directional);
    // Comes after the test ground's own setSun call, so the settings end up with this light.
    engine::renderSettings(scene.world()).setSun(&sun);
    auto& clock = scene.createObject("Lighting").addComponent<LightingManager>();
    clock.DirectionalLight = &sun;
    clock.Preset = eveningColours();
    clock.TimeSpeed = kHoursPerSecond;
    clock.TimeSet = kStartHour;
    clock.ResTime = true;
    for (int i = 0; i < kLampCount; ++i) {
        engine::GameObject& post = scene.createObject("StreetLight" + std::to_string(i));
        // Six lamps at z = 20, 60 and so on to 220, along the left of the car's path.
        post.transform().setPosition({-8.0f, kLampHeight, 20.0f + i * kLampSpacing});
        auto& lamp = post.addComponent<StreetLight>();
        lamp.Lamp = &post.addComponent<engine::Light>(engine::LightType::Point);
        lamp.Lamp->color = {1.0f, 0.8f, 0.5f, 1.0f};
        // The light starts dark; the working brightness is given to StreetLight instead.
        lamp.Lamp->intensity = 0.0f;
        lamp.Lamp->range = 25.0f;
        lamp.intensity = kLampIntensity;
    }
}

// Every view of the car, shown or not, clears to the sky of the hour.
void addSky(engine::Scene& scene) {
    // The list is filled once, so a camera created later would keep its own background. The tag
    // test leaves out cameras not tagged MainCamera, such as the minimap's.
    auto& sky = scene.createObject("Sky").addComponent<SkyColour>();
    for (engine::Component* c : scene.components()) {
        auto* camera = dynamic_cast<engine::Camera*>(c);
        if (camera && camera->gameObject().compareTag("MainCamera")) sky.cameras.push_back(camera);
    }
}

}  // namespace

void buildTestDrive(engine::Scene& scene) {
    // Driving levels ask for 80 frames a second.
    scene.world().time().targetFrameRate = kDrivingFrameRate;
    engine::GameObject& car = buildTestGround(scene);
    addScenery(scene);
    buildDrivingControls(scene, car, scene.world().keys().getInt(keys::Car));
    // Built before the camera rig and the minimap, since both are handed its canvas.
    Dashboard dashboard = buildDashboard(scene);
    buildCameraRig(scene, car, dashboard.canvas);
    buildMinimap(scene, dashboard.canvas);
    addDayAndNight(scene);
    addSky(scene);
}

void registerTestDrive(engine::World& world) {
    world.scenes().registerScene(engine::SceneLoader::kNoIndex, kTestDriveScene, buildTestDrive);
}
