#include "scenes/prefabs/CarModels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/MeshShapes.h"
#include "scenes/prefabs/CarBody.h"
#include "scenes/prefabs/CarShapes.h"
#include "scenes/prefabs/Minimap.h"
#include "scenes/tuning/CarSetups.h"

using engine::Color;
using engine::GameObject;
using engine::MaterialPtr;
using engine::Mesh;
using engine::MeshPtr;
using engine::MeshRenderer;
using engine::Vec3;
namespace shapes = engine::shapes;

namespace {

constexpr int kWheels = 4;
constexpr float kTyreWidth = 0.24f;
constexpr int kWheelSegments = 24;
constexpr int kFarWheelSegments = 12;
constexpr int kSpokes = 5;
constexpr float kRimFraction = 0.66f;  // of the wheel's radius
constexpr float kDiscFraction = 0.52f;
constexpr int kMirrorTextureWidth = 256, kMirrorTextureHeight = 96;
constexpr int kFramesPerMirrorPicture = 2;  // 40 a second at 80 frames a second
constexpr float kShadowMargin = 0.45f;      // the soft shadow reaches this far past the body
constexpr float kShadowLift = 0.04f;

engine::MaterialPtr shiny(const char* name, Color colour, float specular, float shininess) {
    auto material = engine::makeMaterial(name, colour);
    material->specular = specular;
    material->shininess = shininess;
    return material;
}

// A dark disc fading out to its edge: the soft shadow under a car, seen from above.
engine::TexturePtr shadowTexture() {
    static const engine::TexturePtr texture = engine::paintTexture(
        "CarShadow", 64, 64,
        [](float u, float v) {
            // Square-ish: the car's footprint is a rectangle with soft edges.
            float dx = std::fabs(u - 0.5f) * 2.0f, dy = std::fabs(v - 0.5f) * 2.0f;
            float d = std::pow(std::pow(dx, 6.0f) + std::pow(dy, 6.0f), 1.0f / 6.0f);
            // Dark right up to the body's edge, fading out over the margin round it.
            float a = engine::clamp01((1.0f - d) / 0.35f);
            return Color{1, 1, 1, a * a * (3 - 2 * a)};
        },
        false);
    return texture;
}

struct CarMaterials {
    // One paint for every painted panel; the car's colour goes on each panel's renderer.
    MaterialPtr paint = shiny("Paint", Color::white(), 0.55f, 48.0f);
    MaterialPtr glass = shiny("Glass", Color::white(), 0.9f, 80.0f);  // colours in the mesh
    MaterialPtr trim = [] {
        auto m = shiny("Trim", {0.06f, 0.06f, 0.065f, 1}, 0.15f, 20.0f);
        m->depthBias = 1.0f;  // door lines and sills lie on the paint
        return m;
    }();
    MaterialPtr tyre = shiny("Tyre", {0.07f, 0.07f, 0.07f, 1}, 0.05f, 8.0f);
    MaterialPtr rim = shiny("Rim", Color::white(), 0.6f, 40.0f);  // colours in the mesh
    MaterialPtr brake = engine::makeMaterial("Brake", {0.45f, 0.45f, 0.47f, 1});
    MaterialPtr plate = engine::makeMaterial("Plate", {0.92f, 0.92f, 0.88f, 1});
    MaterialPtr exhaust = shiny("Exhaust", Color::white(), 0.7f, 50.0f);  // colours in the mesh
    MaterialPtr shadow = [] {
        auto m = engine::makeMaterial("CarShadow", {0, 0, 0, 0.8f}, Color::black(), false);
        m->texture = shadowTexture();
        m->depthBias = 2.0f;  // over the road and its markings
        return m;
    }();
};

// A piece moved into place, neither turned nor scaled.
engine::Placement at(Vec3 position) {
    return {position, engine::Quat::identity()};
}

MeshRenderer& addPart(GameObject& parent, const std::string& name, MeshPtr mesh,
                      const MaterialPtr& material, Vec3 at = {}) {
    GameObject& o = parent.scene().createObject(name, &parent);
    o.transform().setLocalPosition(at);
    return o.addComponent<MeshRenderer>(std::move(mesh), material);
}

// The part and everything under it left out of the map.
void offMap(GameObject& part) {
    for (auto* r : part.getComponents<MeshRenderer>()) r->layer = kOffMapLayer;
    for (GameObject* child : part.children()) offMap(*child);
}

// Far from the camera the part draws this mesh, or nothing if it is null.
MeshRenderer& seenFarAs(MeshRenderer& part, MeshPtr far) {
    part.farMesh = std::move(far);
    part.farFrom = kCarFarModelFrom;
    return part;
}

Mesh painted(Mesh mesh, Color colour) {
    mesh.paint(colour);
    return mesh;
}

// The tyre: sidewalls from the rim to rounded shoulders, and the tread.
Mesh tyreMesh(float radius, int segments) {
    float h = kTyreWidth * 0.5f, rim = radius * kRimFraction;
    return shapes::lathe({{-h, rim},
                          {-h, radius - 0.05f},
                          {-h + 0.015f, radius - 0.012f},
                          {-h + 0.045f, radius},
                          {h - 0.045f, radius},
                          {h - 0.015f, radius - 0.012f},
                          {h, radius - 0.05f},
                          {h, rim}},
                         segments);
}

// The rim for a wheel whose outside faces +X: a dark barrel, a bright lip, five spokes from a
// hub, so that the turning shows. The left wheels take it mirrored.
Mesh rimMesh(float radius, int segments) {
    const float h = kTyreWidth * 0.5f, rim = radius * kRimFraction, face = h - 0.03f;
    Mesh barrel = painted(shapes::lathe({{h, rim * 0.99f}, {-h, rim * 0.99f}}, segments),
                          {0.10f, 0.10f, 0.11f, 1});
    // Down the lip's face from the tyre's bead, then in towards the spokes.
    Mesh lip = painted(
        shapes::lathe(
            {{h + 0.004f, rim * 1.03f}, {h + 0.004f, rim * 0.97f}, {face + 0.01f, rim * 0.94f}},
            segments),
        {0.82f, 0.82f, 0.85f, 1});
    Mesh hub = painted(shapes::wheel(radius * 0.17f, 0.05f, 12), {0.55f, 0.55f, 0.58f, 1});
    Mesh cap = painted(shapes::wheel(radius * 0.07f, 0.06f, 8), {0.08f, 0.08f, 0.09f, 1});
    float spokeLength = rim * 0.95f - radius * 0.12f;
    Mesh spoke = painted(shapes::box({0.028f, spokeLength, 0.055f}), {0.74f, 0.74f, 0.77f, 1});
    std::vector<std::pair<const Mesh*, engine::Placement>> pieces{
        {&barrel, {}}, {&lip, {}}, {&hub, at({face, 0, 0})}, {&cap, at({face + 0.01f, 0, 0})}};
    for (int i = 0; i < kSpokes; ++i) {
        auto turn = engine::Quat::angleAxis(360.0f * i / kSpokes, Vec3::right());
        float mid = radius * 0.12f + spokeLength * 0.5f;
        pieces.push_back({&spoke, {turn * Vec3{face, mid, 0}, turn}});
    }
    return engine::merge(pieces);
}

// The wheel centre when the car rests: on the car's mount line, one radius above the ground.
Vec3 restingWheel(const CarSetup& setup, int wheel) {
    Vec3 mount = wheelMount(setup, wheel);
    return {mount.x, setup.wheels.radius, mount.z};
}

GameObject& wheelObject(GameObject& car, const CarSetup& setup, int i) {
    std::string name = "WheelMesh" + std::to_string(i);
    if (GameObject* existing = car.findChild(name)) return *existing;
    GameObject& w = car.scene().createObject(name, &car);
    w.transform().setLocalPosition(restingWheel(setup, i));
    return w;
}

void addWheels(GameObject& car, const CarSetup& setup, const CarMaterials& m, CarModel& model) {
    float r = setup.wheels.radius;
    MeshPtr tyre = engine::makeMesh(tyreMesh(r, kWheelSegments));
    MeshPtr farTyre = engine::makeMesh(tyreMesh(r, kFarWheelSegments));
    // Left, then right.
    auto rimPair = [r](int segments) {
        Mesh right = rimMesh(r, segments);
        return std::array<MeshPtr, 2>{
            engine::makeMesh(engine::transformed(right, {{}, {}, {-1, 1, 1}})),
            engine::makeMesh(std::move(right))};
    };
    const std::array<MeshPtr, 2> rims = rimPair(kWheelSegments),
                                 farRims = rimPair(kFarWheelSegments);
    MeshPtr disc = engine::makeMesh(shapes::wheel(r * kDiscFraction, 0.03f, kWheelSegments));
    MeshPtr caliper = engine::makeMesh(shapes::box({0.07f, r * 0.35f, r * 0.3f}));
    for (int i = 0; i < kWheels; ++i) {
        GameObject& wheel = wheelObject(car, setup, i);
        seenFarAs(wheel.addComponent<MeshRenderer>(tyre, m.tyre), farTyre);
        const int side = i % 2 == 0 ? 0 : 1;  // left, right
        seenFarAs(addPart(wheel, "Rim", rims[side], m.rim), farRims[side]);
        float inward = (side == 0 ? 1.0f : -1.0f) * kTyreWidth * 0.2f;  // towards the car
        model.brakes.push_back(
            &seenFarAs(addPart(wheel, "BrakeDisc", disc, m.brake, {inward, 0, 0}), nullptr));
        // The caliper stays with the body: it does not turn with the wheel.
        Vec3 at = restingWheel(setup, i) + Vec3{inward, r * kDiscFraction * 0.75f, -r * 0.2f};
        model.brakes.push_back(
            &seenFarAs(addPart(car, "Caliper" + std::to_string(i), caliper, m.brake, at), nullptr));
    }
}

// A blade on two struts over the tail.
Mesh wingMesh(const CarShape& shape) {
    float top = shape.deckY + 0.26f, z = shape.rear + 0.3f;
    Mesh blade = shapes::extrude({{-0.17f, 0}, {0.12f, 0.025f}, {0.15f, 0.055f}, {-0.17f, 0.045f}},
                                 shape.width * 0.9f);
    Mesh plate = shapes::box({0.012f, 0.12f, 0.36f});
    Mesh strut = shapes::box({0.04f, 0.26f, 0.10f});
    float sx = shape.width * 0.3f, ex = shape.width * 0.45f;
    return engine::merge({{&blade, at({0, top, z})},
                          {&plate, at({-ex, top + 0.02f, z - 0.01f})},
                          {&plate, at({ex, top + 0.02f, z - 0.01f})},
                          {&strut, at({-sx, top - 0.12f, z})},
                          {&strut, at({sx, top - 0.12f, z})}});
}

void addBody(GameObject& car, const CarShape& shape, const CarBody& body, const CarMaterials& m,
             CarModel& model) {
    model.paint.push_back(
        &seenFarAs(addPart(car, "Body", engine::makeMesh(body.bodyMesh()), m.paint),
                   engine::makeMesh(body.farBodyMesh())));
    seenFarAs(addPart(car, "Glass", engine::makeMesh(body.glassMesh()), m.glass),
              engine::makeMesh(body.farGlassMesh()));
    MeshRenderer& roof = addPart(car, "Roof", engine::makeMesh(body.roofMesh()), m.paint);
    model.paint.push_back(&roof);
    model.roof = &roof.gameObject();
    model.removableRoof = shape.removableRoof;
    addPart(car, "Trim", engine::makeMesh(body.trimMesh()), m.trim).castShadows = false;
    if (shape.wing)
        model.wing = &addPart(car, "Wing", engine::makeMesh(wingMesh(shape)), m.trim).gameObject();
}

// Tail pipes under the rear bumper: bright tubes, dark inside.
void addExhausts(GameObject& car, const CarShape& shape, const CarBody& body,
                 const CarMaterials& m) {
    const CarBody::Face rear = body.rearFace();
    Mesh tube = painted(
        shapes::lathe({{-0.3f, 0.042f}, {0.0f, 0.042f}, {0.0f, 0.042f}, {0.0f, 0.033f}}, 14),
        {0.78f, 0.78f, 0.8f, 1});
    Mesh inside =
        painted(shapes::lathe({{0.0f, 0.033f}, {-0.06f, 0.033f}}, 14), {0.03f, 0.03f, 0.03f, 1});
    Mesh pipe = engine::merge({{&tube, {}}, {&inside, {}}});
    // The pipe lies along X; it is turned to point backwards, out of the rear face.
    const engine::Quat backwards = engine::Quat::angleAxis(90.0f, Vec3::up());
    std::vector<std::pair<const Mesh*, engine::Placement>> pipes;
    float y = rear.bottom + 0.02f, z = shape.rear - 0.03f;
    for (float side : {-1.0f, 1.0f})
        for (int i = 0; i < shape.exhausts; ++i) {
            float x = side * rear.halfWidth * (0.62f - 0.12f * i);
            pipes.push_back({&pipe, {{x, y, z}, backwards}});
        }
    seenFarAs(addPart(car, "Exhausts", engine::makeMesh(engine::merge(pipes)), m.exhaust), nullptr)
        .castShadows = false;
}

engine::TextMesh& addLabel(GameObject& parent, const std::string& name, Vec3 at, float yaw,
                           float size) {
    GameObject& o = parent.scene().createObject(name, &parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles({0, yaw, 0});
    auto& label = o.addComponent<engine::TextMesh>();
    label.characterSize = size;
    return label;
}

void addPlates(GameObject& car, const CarShape& shape, const CarBody& body, const CarMaterials& m,
               CarModel& model) {
    MeshPtr plate = engine::makeMesh(shapes::box({0.52f, 0.12f, 0.012f}));
    const CarBody::Face front = body.frontFace(), rear = body.rearFace();
    struct End {
        const char* name;
        Vec3 at;
        float facing;
    };
    int i = 0;
    const float frontY = front.bottom + (front.top - front.bottom) * 0.19f;
    const float rearY = rear.bottom + (rear.top - rear.bottom) * 0.42f;
    for (End end : {End{"PlateFront", {0, frontY, front.z + 0.009f}, 1},
                    End{"PlateRear", {0, rearY, rear.z - 0.009f}, -1}}) {
        MeshRenderer& r = addPart(car, end.name, plate, m.plate, end.at);
        // Read by someone facing this end of the car: the label looks the opposite way.
        float yaw = end.facing > 0 ? 180.0f : 0.0f;
        engine::TextMesh& text =
            addLabel(r.gameObject(), "PlateText", {0, 0, end.facing * 0.008f}, yaw, 0.085f);
        text.text = "player";
        model.plates[i++] = &text;
    }
    float side = shape.width * 0.5f + 0.03f;
    model.sticker =
        &addLabel(car, "Sticker", {side, (shape.bottom + shape.beltline) * 0.5f, 0}, -90, 0.12f);
}

// The steering wheel's hub, on the driver's (left) side behind the windscreen's foot.
Vec3 steeringWheelAt(const CarShape& shape) {
    return {-0.37f, shape.beltline + 0.08f, shape.glass[1].z - 0.55f};
}

// A door mirror: a rounded pod on a short arm, at the foot of the windscreen's pillar.
Mesh doorMirror(float side, int segments) {
    Mesh pod = shapes::sphere(1.0f, segments, segments * 2 / 3);
    Mesh arm = shapes::box({0.08f, 0.025f, 0.05f});
    return engine::merge(
        {{&pod, {{side * 0.05f, 0.02f, 0}, engine::Quat::identity(), {0.09f, 0.055f, 0.06f}}},
         {&arm, at({-side * 0.02f, 0, 0.01f})}});
}

void addInterior(GameObject& car, const CarShape& shape, const CarMaterials& m, CarModel& model) {
    float windscreen = shape.glass[1].z;  // the cabin's front foot
    float belt = shape.beltline;
    for (float side : {-1.0f, 1.0f}) {
        Vec3 at{side * (shape.glassWidth * 0.5f + 0.06f), belt + 0.06f, windscreen - 0.18f};
        MeshRenderer& mirror = addPart(car, side < 0 ? "MirrorLeft" : "MirrorRight",
                                       engine::makeMesh(doorMirror(side, 12)), m.paint, at);
        // They stand out of the outline: far away they stay, rounded coarser.
        model.paint.push_back(&seenFarAs(mirror, engine::makeMesh(doorMirror(side, 6))));
    }
    Mesh wheel = shapes::ring(0.18f, 0.03f, 16, 4);
    Mesh hub = shapes::cylinder(0.05f, 0.04f, 10);
    Mesh steering =
        engine::merge({{&wheel, {}}, {&hub, {{}, engine::Quat::angleAxis(90, Vec3::right())}}});
    MeshRenderer& sw =
        seenFarAs(addPart(car, "SteeringWheel", engine::makeMesh(std::move(steering)), m.trim,
                          steeringWheelAt(shape)),
                  nullptr);
    sw.transform().setLocalEulerAngles({-20, 0, 0});  // leaning back towards the driver
    model.steeringWheel = &sw.gameObject();
    // The interior mirror and what it sees, hidden until shown.
    GameObject& mirror = car.scene().createObject("Mirror", &car);
    mirror.transform().setLocalPosition({0, belt + 0.35f, windscreen - 0.25f});
    mirror.addComponent<MeshRenderer>(engine::makeMesh(shapes::box({0.24f, 0.07f, 0.03f})), m.trim);
    GameObject& eye = car.scene().createObject("MirrorCamera", &mirror);
    eye.transform().setLocalEulerAngles({0, 180, 0});
    auto& camera = eye.addComponent<engine::Camera>();
    camera.targetTexture =
        engine::makeRenderTexture("mirror", kMirrorTextureWidth, kMirrorTextureHeight);
    camera.fieldOfView = 30;
    camera.nearClip = 0.5f;
    camera.farClip = 300;
    camera.depth = -1;
    camera.cullingMask = kWorldViewLayers;
    camera.framesPerPicture = kFramesPerMirrorPicture;
    mirror.setActive(false);
    model.mirror = &mirror;
}

// The soft shadow on the ground under the car, for pictures drawn without real shadows.
void addShadow(GameObject& car, const CarShape& shape, const CarMaterials& m) {
    Mesh ground = shapes::plane(shape.width + 2 * kShadowMargin,
                                shape.front - shape.rear + 2 * kShadowMargin);
    // The shadow's picture once across the plane, corner to corner.
    for (size_t i = 0; i < ground.positions.size(); ++i) {
        Vec3 p = ground.positions[i];
        ground.uvs[i] = {p.x > 0 ? 1.0f : 0.0f, p.z > 0 ? 0.0f : 1.0f};
    }
    Vec3 at{0, kShadowLift, 0.5f * (shape.front + shape.rear)};
    MeshRenderer& r = addPart(car, "Shadow", engine::makeMesh(std::move(ground)), m.shadow, at);
    r.castShadows = false;
    r.onlyWithoutShadows = true;
}

}  // namespace

Vec3 driverEye(int carIndex) {
    constexpr Vec3 kEyeFromWheel{0.0f, 0.25f, -0.5f};
    constexpr float kHeadroom = 0.1f;  // under the roof's inside
    const CarShape& shape = carShape(carIndex);
    Vec3 eye = steeringWheelAt(shape) + kEyeFromWheel;
    eye.y = std::min(eye.y, shape.glass[2].y - kHeadroom);
    return eye;
}

CarModel buildCarModel(GameObject& car, int carIndex) {
    const CarShape& shape = carShape(carIndex);
    const CarSetup& setup = carSetup(carIndex);
    const CarBody body(shape, setup);
    CarMaterials materials;
    CarModel model;
    addBody(car, shape, body, materials, model);
    addWheels(car, setup, materials, model);
    addExhausts(car, shape, body, materials);
    addPlates(car, shape, body, materials, model);
    addInterior(car, shape, materials, model);
    addShadow(car, shape, materials);
    model.lamps = buildCarLamps(car, body, shape);
    for (const char* part : {"WheelMesh0", "WheelMesh1", "WheelMesh2", "WheelMesh3", "Lamps",
                             "PlateFront", "PlateRear"})
        offMap(*car.findChild(part));
    return model;
}
