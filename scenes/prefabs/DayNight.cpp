/*
 * Gives a scene its day and night: a sun, a clock component that receives the sun and the colour
 * keys, a post with a point light for each lamp position, and a sky component that holds the
 * cameras. buildDayNight joins them from a DayNightSetup, and townDay fills such a setup with
 * solid posts. The cameras are gathered once, during the build, so they must already be in the
 * scene by then.
 */
#include "scenes/prefabs/DayNight.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/render/RenderSettings.h"
#include "engine/physics/BoxCollider.h"
#include "instruments/LightingManager.h"
#include "instruments/LightingPreset.h"
#include "instruments/StreetLight.h"
#include "scenes/prefabs/SkyColour.h"

using engine::Color;
using engine::Vec3;

namespace {

constexpr float kLampIntensity = 1.5f;
constexpr float kLampRange = 25.0f;
constexpr Color kLampLight{1.0f, 0.8f, 0.5f, 1.0f};
constexpr float kPoleRadius = 0.09f;
constexpr Vec3 kHeadSize{0.5f, 0.18f, 0.5f};
constexpr Vec3 kSolidPost{0.3f, 1.0f, 0.3f};  // the collider's width and depth (height: the pole)
constexpr Color kPoleColour{0.22f, 0.23f, 0.25f, 1.0f};
constexpr Color kHeadColour{1.0f, 0.93f, 0.75f, 1.0f};

// A pole from the ground to just under the head, and the head, in the head's frame.
engine::MeshPtr postMesh(float height) {
    engine::Mesh pole = engine::shapes::cylinder(kPoleRadius, height, 6);
    pole.paint(kPoleColour);
    engine::Mesh head = engine::shapes::box(kHeadSize);
    head.paint(kHeadColour);
    const engine::Quat upright = engine::Quat::identity();
    // The origin is the underside of the head, with the pole below it and the head on top. For a
    // height of 7 the pole's centre is at -3.5 and the head's at 0.09, half its thickness.
    return engine::makeMesh(engine::merge(
        {{&pole, {{0, -height / 2, 0}, upright}}, {&head, {{0, kHeadSize.y / 2, 0}, upright}}}));
}

// The y of head is also the pole's length, so the foot stands at y = 0 whatever the height; ground
// at another level would need a separate height.
StreetLight& addLamp(engine::Scene& scene, int index, Vec3 head, bool solid) {
    // One material serves all the lamps: it is made on the first call and kept. The meshes are
    // made per lamp, since heights may differ.
    static const auto material = engine::makeMaterial("LampPost", Color::white());
    engine::GameObject& post = scene.createObject("StreetLight" + std::to_string(index));
    post.transform().setPosition(head);
    auto& look = post.addComponent<engine::MeshRenderer>(postMesh(head.y), material);
    look.isStatic = true;
    look.castShadows = false;
    if (solid) {
        auto& pole = post.addComponent<engine::BoxCollider>();
        // The box reaches from the ground to the underside of the head and is 0.3 wide against the
        // pole's 0.18, so a car stops about 0.06 short of the pole it sees.
        pole.size = {kSolidPost.x, head.y, kSolidPost.z};
        pole.center = {0, -head.y / 2, 0};
    }
    auto& lamp = post.addComponent<StreetLight>();
    lamp.Lamp = &post.addComponent<engine::Light>(engine::LightType::Point);
    lamp.Lamp->color = kLampLight;
    // The light starts dark; its full strength is kept in the StreetLight component, two lines
    // down.
    lamp.Lamp->intensity = 0.0f;
    lamp.Lamp->range = kLampRange;
    lamp.intensity = kLampIntensity;
    return lamp;
}

// Every camera, shown or not, the mirror's and the map's with the views of the car, clears to
// the sky of the hour.
void addSky(engine::Scene& scene) {
    auto& sky = scene.createObject("Sky").addComponent<SkyColour>();
    for (engine::Component* c : scene.components())
        if (auto* camera = dynamic_cast<engine::Camera*>(c)) sky.cameras.push_back(camera);
}

}  // namespace

// Both sets of keys run from 0 to 1 and begin and end on the same colour, so the step from one day
// to the next shows no jump. Evening falls faster than morning rises: the ambient light goes from
// dusk to night between 0.75 and 0.83, but takes from 0 to 0.25 to climb back. The sun is black
// from 0.8, just before full night.
std::shared_ptr<const LightingPreset> dayColours() {
    const Color night{0.04f, 0.05f, 0.1f, 1.0f};
    const Color dusk{0.45f, 0.3f, 0.3f, 1.0f};
    const Color day{0.55f, 0.58f, 0.62f, 1.0f};
    const Color sunset{1.0f, 0.55f, 0.3f, 1.0f};
    const Color noon{1.0f, 0.97f, 0.9f, 1.0f};
    auto preset = std::make_shared<LightingPreset>();
    preset->AmbientColor.setKeys(
        {{night, 0.0f}, {dusk, 0.25f}, {day, 0.5f}, {dusk, 0.75f}, {night, 0.83f}, {night, 1.0f}});
    preset->DirectionalColor.setKeys({{Color::black(), 0.0f},
                                      {sunset, 0.27f},
                                      {noon, 0.5f},
                                      {sunset, 0.73f},
                                      {Color::black(), 0.8f},
                                      {Color::black(), 1.0f}});
    return preset;
}

DayNight buildDayNight(engine::Scene& scene, const DayNightSetup& setup) {
    auto& sun =
        scene.createObject("Sun").addComponent<engine::Light>(engine::LightType::Directional);
    engine::renderSettings(scene.world()).setSun(&sun);
    auto& clock = scene.createObject("Lighting").addComponent<LightingManager>();
    clock.DirectionalLight = &sun;
    clock.Preset = dayColours();
    clock.TimeSpeed = setup.hoursPerSecond;
    clock.TimeSet = setup.startHour;
    clock.ResTime = setup.restart;
    DayNight built{clock, sun, {}};
    // The order is kept, so built.lamps[i] stands at setup.lamps[i]; an empty list gives no posts.
    for (size_t i = 0; i < setup.lamps.size(); ++i)
        built.lamps.push_back(
            &addLamp(scene, static_cast<int>(i), setup.lamps[i], setup.solidPosts));
    addSky(scene);
    return built;
}

DayNightSetup townDay(int startHour, float hoursPerSecond, std::vector<engine::Vec3> lamps) {
    DayNightSetup day;
    day.startHour = startHour;
    day.hoursPerSecond = hoursPerSecond;
    day.lamps = std::move(lamps);
    day.solidPosts = true;
    return day;
}
