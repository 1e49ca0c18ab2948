/*
 * Builds a catalogue car out of generated meshes and hangs the parts on the car's object.
 * buildCarModel looks up the car's shape and setup by index, makes one set of materials and takes
 * them, with a CarModel to fill in, through the body, wheel, plate and interior builders before
 * the lamps are added. The parts become objects in the car's scene, and the CarModel holds plain
 * pointers to some of them, so it is of use only while they exist. driverEye needs no built car:
 * it works from the same steering wheel position as the interior.
 */
#include "scenes/CarModels.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/MeshShapes.h"
#include "scenes/CarSetups.h"
#include "scenes/CarShapes.h"
#include "scenes/Minimap.h"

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
constexpr int kWheelSegments = 20;
constexpr int kSpokes = 5;
constexpr float kRimFraction = 0.64f;  // of the wheel's radius
constexpr float kDiscFraction = 0.52f;
constexpr int kMirrorTextureWidth = 256, kMirrorTextureHeight = 96;

// One set serves a whole car, so parts given the same member share its material. Paint, rim and
// brake start white, which leaves a colour multiplied with them unchanged.
struct CarMaterials {
    MaterialPtr paint = engine::makeMaterial("Paint", Color::white());
    MaterialPtr glass = engine::makeMaterial("Glass", {0.07f, 0.09f, 0.12f, 1});
    MaterialPtr trim = engine::makeMaterial("Trim", {0.10f, 0.10f, 0.11f, 1});
    MaterialPtr tyre = engine::makeMaterial("Tyre", {0.05f, 0.05f, 0.05f, 1});
    MaterialPtr rim = engine::makeMaterial("Rim", Color::white());  // colours in the mesh
    MaterialPtr brake = engine::makeMaterial("Brake", Color::white());
    MaterialPtr plate = engine::makeMaterial("Plate", {0.92f, 0.92f, 0.88f, 1});
};

// Makes a child object with one renderer. The position is in the parent's frame, so a rim is
// placed from its wheel and a caliper from the car. The mesh pointer is taken by value, which lets
// addWheels hand the same mesh to four wheels.
MeshRenderer& addPart(GameObject& parent, const std::string& name, MeshPtr mesh,
                      const MaterialPtr& material, Vec3 at = {}) {
    GameObject& o = parent.scene().createObject(name, &parent);
    o.transform().setLocalPosition(at);
    return o.addComponent<MeshRenderer>(std::move(mesh), material);
}

// Spokes and a hub in front of the brake disc, grey with dark spokes so the turning shows.
Mesh rimMesh(float radius) {
    float rim = radius * kRimFraction;
    Mesh ring = shapes::ring(rim, radius * 0.08f, kWheelSegments, 4);
    ring.paint({0.75f, 0.75f, 0.78f, 1});
    Mesh hub = shapes::wheel(radius * 0.16f, kTyreWidth + 0.02f, 10);
    hub.paint({0.6f, 0.6f, 0.62f, 1});
    Mesh spoke = shapes::box({0.02f, rim, 0.05f});
    spoke.paint({0.25f, 0.25f, 0.27f, 1});
    // The list holds addresses of the local meshes, so they must stay alive until merge has run.
    std::vector<std::pair<const Mesh*, engine::Placement>> pieces;
    // The ring faces along Z: turn it to face along the axle (X).
    const engine::Quat toAxle = engine::Quat::angleAxis(90, Vec3::up());
    for (float side : {-1.0f, 1.0f}) {
        float x = side * kTyreWidth * 0.5f;
        pieces.push_back({&ring, {{x, 0, 0}, toAxle}});
        for (int i = 0; i < kSpokes; ++i) {
            // Five spokes stand 72 degrees apart about the axle. The offset, half a spoke's
            // length, is turned together with the box, so each spoke runs from the axle out to the
            // ring whatever its angle.
            auto turn = engine::Quat::angleAxis(360.0f * i / kSpokes, Vec3::right());
            pieces.push_back({&spoke, {turn * Vec3{x, rim * 0.5f, 0}, turn}});
        }
    }
    pieces.push_back({&hub, {}});
    return engine::merge(pieces);
}

// The wheel centre when the car rests: on the car's mount line, one radius above the ground.
Vec3 restingWheel(const CarSetup& setup, int wheel) {
    // The mount lies higher than the wheel by the length the spring is let out at rest. For car 0
    // it is at 0.44, while the wheel centre belongs at its radius, 0.34.
    Vec3 mount = wheelMount(setup, wheel);
    return {mount.x, setup.wheels.radius, mount.z};
}

// Finds or makes a wheel's object. One that the car already has is returned without being moved,
// so it keeps its position and only gains the visible parts.
GameObject& wheelObject(GameObject& car, const CarSetup& setup, int i) {
    std::string name = "WheelMesh" + std::to_string(i);
    if (GameObject* existing = car.findChild(name)) return *existing;
    GameObject& w = car.scene().createObject(name, &car);
    w.transform().setLocalPosition(restingWheel(setup, i));
    return w;
}

void addWheels(GameObject& car, const CarSetup& setup, const CarMaterials& m, CarModel& model) {
    float r = setup.wheels.radius;
    MeshPtr tyre = engine::makeMesh(shapes::wheel(r, kTyreWidth, kWheelSegments));
    MeshPtr rim = engine::makeMesh(rimMesh(r));
    MeshPtr disc = engine::makeMesh(shapes::wheel(r * kDiscFraction, 0.03f, kWheelSegments));
    MeshPtr caliper = engine::makeMesh(shapes::box({0.07f, r * 0.35f, r * 0.3f}));
    for (int i = 0; i < kWheels; ++i) {
        GameObject& wheel = wheelObject(car, setup, i);
        wheel.addComponent<MeshRenderer>(tyre, m.tyre);
        addPart(wheel, "Rim", rim, m.rim);
        // Even wheels are on the left, where the car's middle lies towards positive x, so the
        // offset is 0.048 for them and -0.048 for the odd ones.
        float inward = (i % 2 == 0 ? 1.0f : -1.0f) * kTyreWidth * 0.2f;  // towards the car
        model.brakes.push_back(&addPart(wheel, "BrakeDisc", disc, m.brake, {inward, 0, 0}));
        // The caliper stays with the body: it does not turn with the wheel.
        Vec3 at = restingWheel(setup, i) + Vec3{inward, r * kDiscFraction * 0.75f, -r * 0.2f};
        // Discs and calipers alternate in brakes, giving eight entries: disc 0, caliper 0, disc 1
        // and so on.
        model.brakes.push_back(&addPart(car, "Caliper" + std::to_string(i), caliper, m.brake, at));
    }
}

void addBody(GameObject& car, const CarShape& shape, const CarMaterials& m, CarModel& model) {
    model.paint.push_back(
        &addPart(car, "Body", engine::makeMesh(shapes::extrude(shape.body, shape.width)), m.paint));
    addPart(car, "Glass", engine::makeMesh(shapes::extrude(shape.glass, shape.glassWidth)),
            m.glass);
    // The roof is 0.02 wider than the glass, 0.01 on each side, so the painted edge overlaps the
    // panes instead of sharing their side plane.
    MeshRenderer& roof =
        addPart(car, "Roof",
                engine::makeMesh(shapes::extrude(shape.roof, shape.glassWidth + 0.02f)), m.paint);
    model.paint.push_back(&roof);
    model.roof = &roof.gameObject();
    model.removableRoof = shape.removableRoof;
    if (!shape.wing) return;
    // A blade on two struts over the boot.
    float top = shape.beltline + 0.28f, z = shape.rear + 0.25f;
    Mesh blade = shapes::extrude({{-0.16f, 0}, {0.12f, 0.02f}, {0.14f, 0.05f}, {-0.16f, 0.04f}},
                                 shape.width * 0.9f);
    // The strut is 0.28 high and centred 0.14 above the beltline, so it reaches from the beltline
    // to the blade at top.
    Mesh strut = shapes::box({0.04f, 0.28f, 0.10f});
    float sx = shape.width * 0.3f;
    const engine::Quat level = engine::Quat::identity();
    Mesh wing = engine::merge({{&blade, {{0, top, z}, level}},
                               {&strut, {{-sx, shape.beltline + 0.14f, z}, level}},
                               {&strut, {{sx, shape.beltline + 0.14f, z}, level}}});
    model.wing = &addPart(car, "Wing", engine::makeMesh(std::move(wing)), m.trim).gameObject();
}

// The yaw is in degrees. At 0 the text is read by someone looking forwards along the car, at 180
// by someone looking backwards.
engine::TextMesh& addLabel(GameObject& parent, const std::string& name, Vec3 at, float yaw,
                           float size) {
    GameObject& o = parent.scene().createObject(name, &parent);
    o.transform().setLocalPosition(at);
    o.transform().setLocalEulerAngles({0, yaw, 0});
    auto& label = o.addComponent<engine::TextMesh>();
    label.characterSize = size;
    return label;
}

void addPlates(GameObject& car, const CarShape& shape, const CarMaterials& m, CarModel& model) {
    MeshPtr plate = engine::makeMesh(shapes::box({0.52f, 0.12f, 0.012f}));
    float y = shape.bottom + 0.14f;
    struct End {
        const char* name;
        float z, facing;
    };
    int i = 0;
    for (End end : {End{"PlateFront", shape.frontAt(y) - 0.02f, 1},
                    End{"PlateRear", shape.rear - 0.005f, -1}}) {
        MeshRenderer& r = addPart(car, end.name, plate, m.plate, {0, y, end.z});
        // Read by someone facing this end of the car: the label looks the opposite way.
        float yaw = end.facing > 0 ? 180.0f : 0.0f;
        // The plate is 0.012 thick, so its face is 0.006 from the centre; the text at 0.008 floats
        // 0.002 in front of it and is not hidden.
        engine::TextMesh& text =
            addLabel(r.gameObject(), "PlateText", {0, 0, end.facing * 0.008f}, yaw, 0.085f);
        text.text = "player";
        model.plates[i++] = &text;
    }
    float side = shape.width * 0.5f + 0.005f;
    model.sticker =
        &addLabel(car, "Sticker", {side, (shape.bottom + shape.beltline) * 0.5f, 0}, -90, 0.12f);
}

// The steering wheel's hub, on the driver's (left) side behind the windscreen's foot.
Vec3 steeringWheelAt(const CarShape& shape) {
    // Point 1 of the glass outline has to be the windscreen's foot: the steering wheel, the
    // mirrors and the driver's eye are all placed from it.
    return {-0.37f, shape.beltline + 0.08f, shape.glass[1].z - 0.55f};
}

void addInterior(GameObject& car, const CarShape& shape, const CarMaterials& m, CarModel& model) {
    float windscreen = shape.glass[1].z;  // the cabin's front foot
    float belt = shape.beltline;
    MeshPtr housing = engine::makeMesh(shapes::box({0.16f, 0.09f, 0.06f}));
    for (float side : {-1.0f, 1.0f}) {
        Vec3 at{side * (shape.glassWidth * 0.5f + 0.1f), belt + 0.08f, windscreen - 0.15f};
        model.paint.push_back(
            &addPart(car, side < 0 ? "MirrorLeft" : "MirrorRight", housing, m.paint, at));
    }
    Mesh wheel = shapes::ring(0.18f, 0.03f, 16, 4);
    Mesh hub = shapes::cylinder(0.05f, 0.04f, 10);
    Mesh steering =
        engine::merge({{&wheel, {}}, {&hub, {{}, engine::Quat::angleAxis(90, Vec3::right())}}});
    MeshRenderer& sw = addPart(car, "SteeringWheel", engine::makeMesh(std::move(steering)), m.trim,
                               steeringWheelAt(shape));
    sw.transform().setLocalEulerAngles({-20, 0, 0});  // leaning back towards the driver
    model.steeringWheel = &sw.gameObject();
    // The interior mirror and what it sees, hidden until shown.
    GameObject& mirror = car.scene().createObject("Mirror", &car);
    mirror.transform().setLocalPosition({0, belt + 0.35f, windscreen - 0.25f});
    mirror.addComponent<MeshRenderer>(engine::makeMesh(shapes::box({0.24f, 0.07f, 0.03f})), m.trim);
    GameObject& eye = car.scene().createObject("MirrorCamera", &mirror);
    // The camera hangs on the mirror, turned half round to look back, so hiding the mirror stops
    // it too.
    eye.transform().setLocalEulerAngles({0, 180, 0});
    auto& camera = eye.addComponent<engine::Camera>();
    camera.targetTexture =
        engine::makeRenderTexture("mirror", kMirrorTextureWidth, kMirrorTextureHeight);
    camera.fieldOfView = 30;
    camera.nearClip = 0.5f;
    camera.farClip = 300;
    camera.depth = -1;
    camera.cullingMask = kWorldViewLayers;
    mirror.setActive(false);
    model.mirror = &mirror;
}

}  // namespace

Vec3 driverEye(int carIndex) {
    constexpr Vec3 kEyeFromWheel{0.0f, 0.25f, -0.5f};
    constexpr float kHeadroom = 0.1f;  // under the roof's inside
    const CarShape& shape = carShape(carIndex);
    Vec3 eye = steeringWheelAt(shape) + kEyeFromWheel;
    // Without the limit the eye is 0.33 above the beltline. Where glass[2] is only 0.40 above it,
    // the eye is lowered to 0.30.
    eye.y = std::min(eye.y, shape.glass[2].y - kHeadroom);
    return eye;
}

CarModel buildCarModel(GameObject& car, int carIndex) {
    const CarShape& shape = carShape(carIndex);
    const CarSetup& setup = carSetup(carIndex);
    CarMaterials materials;
    CarModel model;
    addBody(car, shape, materials, model);
    // Wheels that the car is to keep must exist before this call, because addWheels looks them up
    // by name and makes those it does not find.
    addWheels(car, setup, materials, model);
    addPlates(car, shape, materials, model);
    addInterior(car, shape, materials, model);
    model.lamps = buildCarLamps(car, shape);
    return model;
}
