#include "scenes/levels/TestGroundLook.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/render/RenderSettings.h"
#include "engine/physics/BoxCollider.h"
#include "scenes/prefabs/FollowCamera.h"
#include "scenes/prefabs/SurfaceTextures.h"

using engine::Color;
using engine::GameObject;
using engine::Mesh;
using engine::Vec3;
namespace shapes = engine::shapes;

namespace {

constexpr float kFieldSize = 5000.0f;
constexpr int kFieldCells = 20;
// The pad: 140 m across, from 60 m behind the start to 260 m ahead of it.
constexpr float kPadWidth = 140.0f, kPadLength = 320.0f, kPadMiddleZ = 100.0f;
constexpr float kRoadCell = 5.0f;  // the roads' mesh cells: "low" lights them per corner
// The handling loop round the pad: a rounded rectangle with a chicane on its east side.
constexpr float kLoopHalfX = 118.0f, kLoopHalfZ = 215.0f, kLoopCorner = 60.0f;
constexpr float kLoopWidth = 10.0f;
constexpr float kLoopStep = 5.0f;
// Heights over the grass, with the depth bias that keeps each over what it lies on.
constexpr float kRoadLift = 0.02f, kPaintLift = 0.03f;
constexpr float kRoadBias = 1.0f, kPaintBias = 2.0f, kKerbBias = 2.0f;
constexpr float kLineWidth = 0.15f, kKerbWidth = 1.0f;
constexpr Color kConeOrange{1.0f, 0.42f, 0.05f, 1}, kConeBand{0.95f, 0.95f, 0.92f, 1},
    kConeBase{0.12f, 0.12f, 0.12f, 1};
constexpr Color kSunlight{1.0f, 0.96f, 0.88f, 1};
constexpr Color kAmbient{0.42f, 0.45f, 0.52f, 1};
constexpr float kSunIntensity = 0.85f;

engine::MaterialPtr surfaceMaterial(const std::string& name, const surfaces::Surface& surface,
                                    float bias = 0.0f, Color colour = Color::white()) {
    auto material = engine::makeMaterial(name, colour);
    material->texture = surface.texture;
    material->tiling = {surface.repeatsPerMetre, surface.repeatsPerMetre};
    material->depthBias = bias;
    return material;
}

// Painted lines lie along ribbons whose v runs in metres and whose u runs once across.
engine::MaterialPtr lineMaterial(const std::string& name, const surfaces::Surface& surface,
                                 float bias, Color colour = Color::white()) {
    auto material = surfaceMaterial(name, surface, bias, colour);
    material->tiling = {1.0f, surface.repeatsPerMetre};
    return material;
}

engine::MeshRenderer& flat(GameObject& object, Mesh mesh, engine::MaterialPtr material) {
    auto& r = object.addComponent<engine::MeshRenderer>(engine::makeMesh(std::move(mesh)),
                                                        std::move(material));
    r.isStatic = true;
    r.castShadows = false;
    return r;
}

std::vector<Vec3> lifted(std::vector<Vec3> path, float y) {
    for (Vec3& p : path) p.y = y;
    return path;
}

// A path moved sideways (to its right) by `by` metres, keeping its shape.
std::vector<Vec3> offset(const std::vector<Vec3>& path, float by, bool closed) {
    std::vector<Vec3> out;
    size_t n = path.size();
    for (size_t i = 0; i < n; ++i) {
        Vec3 prev = path[(i + n - 1) % n], next = path[(i + 1) % n];
        if (!closed && i == 0) prev = path[i];
        if (!closed && i == n - 1) next = path[i];
        Vec3 heading = (next - prev).normalized();
        out.push_back(path[i] + Vec3{heading.z, 0, -heading.x} * by);
    }
    return out;
}

// The loop's centre line, clockwise seen from above, one point every few metres.
std::vector<Vec3> loopPath() {
    std::vector<Vec3> path;
    const float straightX = kLoopHalfX - kLoopCorner, straightZ = kLoopHalfZ - kLoopCorner;
    // Corner centres, going round: north-east, south-east, south-west, north-west.
    const Vec3 corners[] = {{straightX, 0, kPadMiddleZ + straightZ},
                            {straightX, 0, kPadMiddleZ - straightZ},
                            {-straightX, 0, kPadMiddleZ - straightZ},
                            {-straightX, 0, kPadMiddleZ + straightZ}};
    constexpr float kHalfPi = 1.5707963f;
    for (int c = 0; c < 4; ++c) {
        // Each corner turns a quarter, starting from the heading of the straight before it.
        float start = kHalfPi * (1 - c);
        for (float a = 0; a < kHalfPi; a += kLoopStep / kLoopCorner) {
            float angle = start - a;
            path.push_back(corners[c] + Vec3{std::cos(angle), 0, std::sin(angle)} * kLoopCorner);
        }
        const Vec3 from = path.back();
        const Vec3 to = corners[(c + 1) % 4] +
                        Vec3{std::cos(start - kHalfPi), 0, std::sin(start - kHalfPi)} * kLoopCorner;
        float length = distance(from, to);
        for (float d = kLoopStep; d < length; d += kLoopStep) {
            Vec3 p = engine::lerp(from, to, d / length);
            // A chicane half way down the east straight.
            if (c == 0) p.x -= 9.0f * std::pow(std::sin(3.14159f * d / length), 6.0f);
            path.push_back(p);
        }
    }
    return path;
}

void showGrass(GameObject& ground) {
    flat(ground, shapes::plane(kFieldSize, kFieldSize, kFieldCells, kFieldCells),
         surfaceMaterial("Grass", surfaces::grass()));
}

void showPad(engine::Scene& scene, const engine::MaterialPtr& asphalt) {
    GameObject& pad = scene.createObject("Pad");
    pad.transform().setPosition({0, kRoadLift, kPadMiddleZ});
    flat(pad,
         shapes::plane(kPadWidth, kPadLength, int(kPadWidth / kRoadCell),
                       int(kPadLength / kRoadCell)),
         asphalt);
}

// Two lanes from the start (the car starts in the left one), a start box, a skid circle
// and boxes round the cones.
void showPadMarkings(engine::Scene& scene) {
    auto line = [](float x0, float z0, float x1, float z1) {
        return shapes::ribbon({{x0, kPaintLift, z0}, {x1, kPaintLift, z1}}, kLineWidth);
    };
    const float from = kPadMiddleZ - kPadLength * 0.5f + 4,
                to = kPadMiddleZ + kPadLength * 0.5f - 4;
    std::vector<Mesh> solid{line(-1.75f, from, -1.75f, to), line(5.25f, from, 5.25f, to),
                            // The start box round the car.
                            line(-1.6f, -3.0f, 1.6f, -3.0f), line(-1.6f, 3.0f, 1.6f, 3.0f),
                            // Lanes along the cones and the ramp.
                            line(-30, 10, -30, 115), line(-20, 10, -20, 115),
                            line(-30, 10, -20, 10), line(20, 45, 20, 80), line(30, 45, 30, 80)};
    std::vector<Vec3> circle;
    for (int i = 0; i < 96; ++i) {
        float a = 6.2831853f * i / 96;
        circle.push_back({40 + 22 * std::cos(a), kPaintLift, 180 + 22 * std::sin(a)});
    }
    solid.push_back(shapes::ribbon(circle, kLineWidth * 2, true));
    GameObject& lines = scene.createObject("PadLines");
    flat(lines, engine::merge(solid), lineMaterial("Lines", surfaces::solidLine(), kPaintBias));
    GameObject& dashes = scene.createObject("PadDashes");
    auto dashed = lineMaterial("Dashes", surfaces::dashedLine(), kPaintBias, {1, 1, 1, 0.99f});
    flat(dashes, line(1.75f, from, 1.75f, to), dashed);
}

void showLoop(engine::Scene& scene, const engine::MaterialPtr& asphalt) {
    const std::vector<Vec3> centre = loopPath();
    const int across = int(kLoopWidth / kRoadCell);
    GameObject& loop = scene.createObject("HandlingLoop");
    std::vector<Mesh> road{shapes::ribbon(lifted(centre, kRoadLift), kLoopWidth, true, across)};
    // Links from the pad's sides out to the loop, half way along.
    for (float side : {-1.0f, 1.0f})
        road.push_back(
            shapes::ribbon({{side * kPadWidth * 0.5f, kRoadLift, kPadMiddleZ},
                            {side * (kLoopHalfX - kLoopWidth * 0.5f), kRoadLift, kPadMiddleZ}},
                           kLoopWidth, false, across));
    flat(loop, engine::merge(road), asphalt);
    // Kerbs along both edges, white edge lines just inside them.
    const float kerbAt = kLoopWidth * 0.5f + kKerbWidth * 0.5f;
    const float lineAt = kLoopWidth * 0.5f - 0.4f;
    std::vector<Mesh> kerbs, lines;
    for (float side : {-1.0f, 1.0f}) {
        kerbs.push_back(shapes::ribbon(lifted(offset(centre, side * kerbAt, true), kRoadLift),
                                       kKerbWidth, true));
        lines.push_back(shapes::ribbon(lifted(offset(centre, side * lineAt, true), kPaintLift),
                                       kLineWidth, true));
    }
    flat(scene.createObject("LoopKerbs"), engine::merge(kerbs),
         lineMaterial("Kerb", surfaces::kerb(), kKerbBias));
    flat(scene.createObject("LoopLines"), engine::merge(lines),
         lineMaterial("LoopLines", surfaces::solidLine(), kPaintBias));
}

// Scenery boxes take the size of their colliders.
void showBox(GameObject& object, const engine::MaterialPtr& material) {
    if (auto* box = object.getComponent<engine::BoxCollider>())
        object
            .addComponent<engine::MeshRenderer>(engine::makeMesh(shapes::box(box->size)), material)
            .isStatic = true;
}

// A cone on a square base with a reflective band, filling its box collider, centred like it.
engine::MeshPtr coneMesh(Vec3 size) {
    float baseHeight = size.y * 0.06f, height = size.y - baseHeight;
    Mesh lower = shapes::cone(size.x * 0.45f, height, 14);
    Mesh cone;
    cone.positions = lower.positions;
    cone.normals = lower.normals;
    cone.indices = lower.indices;
    for (Vec3 p : cone.positions) {
        float t = p.y / height;
        cone.colors.push_back(t > 0.45f && t < 0.65f ? kConeBand : kConeOrange);
    }
    Mesh base = shapes::box({size.x, baseHeight, size.z});
    base.paint(kConeBase);
    float bottom = -size.y * 0.5f;
    const engine::Quat upright = engine::Quat::identity();
    return engine::makeMesh(
        engine::merge({{&cone, {{0, bottom + baseHeight, 0}, upright}},
                       {&base, {{0, bottom + baseHeight * 0.5f, 0}, upright}}}));
}

void showLayout(engine::Scene& scene) {
    auto concrete = surfaceMaterial("Concrete", surfaces::concrete());
    for (const char* name : {"WallNorth", "WallSouth", "WallEast", "WallWest", "Ramp"})
        if (GameObject* o = scene.findIncludingInactive(name)) showBox(*o, concrete);
    engine::MeshPtr cone;
    auto material = engine::makeMaterial("Cone", Color::white());  // colours in the mesh
    material->specular = 0.3f;
    for (int i = 0;; ++i) {
        GameObject* o = scene.findIncludingInactive("Cone" + std::to_string(i));
        auto* box = o ? o->getComponent<engine::BoxCollider>() : nullptr;
        if (!box) break;
        if (!cone) cone = coneMesh(box->size);
        o->addComponent<engine::MeshRenderer>(cone, material);
    }
}

}  // namespace

void addTestGroundSun(engine::Scene& scene) {
    GameObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({52, 140, 0});  // high, from behind the start's right
    auto& light = sun.addComponent<engine::Light>(engine::LightType::Directional);
    light.color = kSunlight;
    light.intensity = kSunIntensity;
    light.castShadows = true;
    engine::RenderSettings& settings = engine::renderSettings(scene.world());
    settings.setSun(&light);
    settings.ambientColor = kAmbient;
    settings.sky.enabled = true;  // the sky's own noon colours, with this sun's disc
    settings.sky.sun = kSunlight;
}

void addTestGroundLook(engine::Scene& scene) {
    if (GameObject* ground = scene.findIncludingInactive("Ground")) showGrass(*ground);
    auto asphalt = surfaceMaterial("Asphalt", surfaces::asphalt(), kRoadBias);
    showPad(scene, asphalt);
    showPadMarkings(scene);
    showLoop(scene, asphalt);
    showLayout(scene);
}

GameObject& addFollowCamera(engine::Scene& scene, GameObject& car) {
    GameObject& camera = scene.createObject("MainCamera");
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
    camera.addComponent<FollowCamera>().target = &car;
    return camera;
}
