/*
 * Gives the test ground its visible side: meshes for the ground, walls, ramp and cones, a sun and
 * the ambient light. It looks up objects that the layout has already made, by name, and takes the
 * sizes of boxes and cones from their colliders, so what is seen matches what is hit. It must
 * therefore run after the layout is built. A separate helper adds a plain follow camera for scenes
 * that want one.
 */
#include "scenes/TestGroundLook.h"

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
#include "scenes/FollowCamera.h"

using engine::Color;
using engine::GameObject;
namespace shapes = engine::shapes;

namespace {

// The checkered lot around the start, on a plain field that reaches the walls.
constexpr float kLotSize = 240.0f;
constexpr int kLotCells = 30;  // 8 m squares
// Twice the half size of the walled square in TestGround.cpp; the two must change together for the
// field to reach the walls.
constexpr float kFieldSize = 5000.0f;
constexpr float kFieldDrop = 0.02f;  // the field lies just under the lot
constexpr Color kLotLight{0.62f, 0.63f, 0.60f, 1}, kLotDark{0.46f, 0.47f, 0.45f, 1};
constexpr Color kField{0.36f, 0.44f, 0.30f, 1};
constexpr Color kConcrete{0.70f, 0.68f, 0.64f, 1};
constexpr Color kConeOrange{1.0f, 0.42f, 0.05f, 1}, kConeBase{0.12f, 0.12f, 0.12f, 1};
constexpr Color kSunlight{1.0f, 0.96f, 0.88f, 1};
constexpr Color kAmbient{0.42f, 0.45f, 0.52f, 1};
constexpr float kSunIntensity = 0.85f;

// Returns the renderer so that the caller can go on to adjust it, as the ground does to switch off
// its shadow.
engine::MeshRenderer& show(GameObject& object, engine::MeshPtr mesh, Color colour, bool isStatic) {
    auto& r = object.addComponent<engine::MeshRenderer>(
        std::move(mesh), engine::makeMaterial(object.name(), colour));
    r.isStatic = isStatic;
    return r;
}

void showGround(engine::Scene& scene) {
    GameObject* ground = scene.findIncludingInactive("Ground");
    if (!ground) return;
    auto lot = engine::makeMesh(
        shapes::grid(kLotSize, kLotSize, kLotCells, kLotCells, kLotLight, kLotDark));
    // White leaves the checker colours in the mesh unchanged.
    show(*ground, lot, Color::white(), true).castShadows = false;
    GameObject& field = scene.createObject("Field", ground);
    // Relative to the ground object. The small drop keeps the two surfaces from coinciding, which
    // would make them flicker where they overlap.
    field.transform().setLocalPosition({0, -kFieldDrop, 0});
    show(field, engine::makeMesh(shapes::plane(kFieldSize, kFieldSize)), kField, true).castShadows =
        false;
}

// Scenery boxes take the size of their colliders.
void showBox(GameObject& object, Color colour) {
    // An object without a box collider stays undrawn. The mesh is attached to the object itself,
    // so the ramp's tilt carries over.
    if (auto* box = object.getComponent<engine::BoxCollider>())
        show(object, engine::makeMesh(shapes::box(box->size)), colour, true);
}

// A cone on a square base, filling its box collider, centred like it.
engine::MeshPtr coneMesh(engine::Vec3 size) {
    // For the 0.7 m cone the base is 0.042 m thick, which leaves 0.658 m for the cone above it.
    float baseHeight = size.y * 0.06f;
    engine::Mesh cone = shapes::cone(size.x * 0.45f, size.y - baseHeight, 14);
    cone.paint(kConeOrange);
    engine::Mesh base = shapes::box({size.x, baseHeight, size.z});
    base.paint(kConeBase);
    // The collider is centred on the object, so the mesh starts half a height below the origin, at
    // -0.35 m. The cone is placed by its foot and the base by its middle, hence the different
    // offsets.
    float bottom = -size.y * 0.5f;
    const engine::Quat upright = engine::Quat::identity();
    return engine::makeMesh(
        engine::merge({{&cone, {{0, bottom + baseHeight, 0}, upright}},
                       {&base, {{0, bottom + baseHeight * 0.5f, 0}, upright}}}));
}

void showLayout(engine::Scene& scene) {
    for (const char* name : {"WallNorth", "WallSouth", "WallEast", "WallWest", "Ramp"})
        if (GameObject* o = scene.findIncludingInactive(name)) showBox(*o, kConcrete);
    engine::MeshPtr cone;
    auto material = engine::makeMaterial("Cone", Color::white());  // colours in the mesh
    // Counts up until a number has no object or no box collider, so the cones must be numbered
    // from 0 without gaps. Their count need not be known here.
    for (int i = 0;; ++i) {
        GameObject* o = scene.findIncludingInactive("Cone" + std::to_string(i));
        auto* box = o ? o->getComponent<engine::BoxCollider>() : nullptr;
        if (!box) break;
        // Made from the first cone's collider and shared by the rest, so a cone of another size
        // would still get this mesh.
        if (!cone) cone = coneMesh(box->size);
        o->addComponent<engine::MeshRenderer>(cone, material);
    }
}

void addSun(engine::Scene& scene) {
    GameObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({52, 140, 0});  // high, from behind the start's right
    auto& light = sun.addComponent<engine::Light>(engine::LightType::Directional);
    light.color = kSunlight;
    light.intensity = kSunIntensity;
    light.castShadows = true;
    // These settings belong to the world, not the scene, so a later builder can replace them, as
    // the test drive does with the sun.
    engine::RenderSettings& settings = engine::renderSettings(scene.world());
    settings.setSun(&light);
    settings.ambientColor = kAmbient;
}

}  // namespace

void addTestGroundLook(engine::Scene& scene) {
    showGround(scene);
    showLayout(scene);
    addSun(scene);
}

GameObject& addFollowCamera(engine::Scene& scene, GameObject& car) {
    GameObject& camera = scene.createObject("MainCamera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
    // The follower sits on the camera itself, with no rig between them, and its start gives the
    // camera its first position.
    camera.addComponent<FollowCamera>().target = &car;
    return camera;
}
