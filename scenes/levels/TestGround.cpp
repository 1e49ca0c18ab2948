/*
 * Lays out a driving ground as colliders first and gives them their looks afterwards.
 * buildTestGround runs the layout, which adds the start set, scenery and sun, then builds the car
 * chosen by the Car key. addTestGroundLook finds the ground, walls, ramp and cones by the names
 * given here and sizes the boxes and cones from their colliders, so a renamed object would stay
 * invisible.
 */
#include "scenes/levels/TestGround.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/RigidBody.h"
#include "scenes/levels/TestGroundLook.h"
#include "scenes/prefabs/CarBuilder.h"
#include "scenes/prefabs/CarParts.h"
#include "state/Keys.h"
#include "state/StartSet.h"
#include "vehicle/CarController.h"

namespace {

using engine::Vec3;

// The walls enclose a square of this half size.
constexpr float kGroundHalfSize = 2500.0f;
constexpr float kWallHeight = 2.0f;
// Thick enough that a car at top speed cannot pass through in one step.
constexpr float kWallThickness = 2.0f;
constexpr float kConeMass = 3.0f;
constexpr Vec3 kConeSize{0.3f, 0.7f, 0.3f};
constexpr int kConeCount = 8;
constexpr float kConeSpacing = 12.0f;

// An endless flat plane: exact wheel rays and nothing to tunnel through.
void addGround(engine::Scene& scene) {
    scene.createObject("Ground").addComponent<engine::PlaneCollider>();
}

void addBox(engine::Scene& scene, const std::string& name, Vec3 position, Vec3 size,
            engine::Quat rotation = engine::Quat::identity()) {
    engine::GameObject& box = scene.createObject(name);
    box.transform().setPosition(position);
    box.transform().setRotation(rotation);
    box.addComponent<engine::BoxCollider>().size = size;
}

void addWalls(engine::Scene& scene) {
    // Each wall is centred at 2498 and spans 2497 to 2499, while its length reaches 2500 both
    // ways, so neighbouring walls cross and leave no gap at the corners.
    const float edge = kGroundHalfSize - kWallThickness;
    const float length = 2.0f * kGroundHalfSize;
    const float y = kWallHeight / 2.0f;
    addBox(scene, "WallNorth", {0, y, edge}, {length, kWallHeight, kWallThickness});
    addBox(scene, "WallSouth", {0, y, -edge}, {length, kWallHeight, kWallThickness});
    addBox(scene, "WallEast", {edge, y, 0}, {kWallThickness, kWallHeight, length});
    addBox(scene, "WallWest", {-edge, y, 0}, {kWallThickness, kWallHeight, length});
}

// A slalom line of loose cones left of the start.
void addCones(engine::Scene& scene) {
    for (int i = 0; i < kConeCount; ++i) {
        // Numbers must run from 0 without gaps: the look stops at the first missing cone.
        engine::GameObject& cone = scene.createObject("Cone" + std::to_string(i));
        cone.transform().setPosition({-25.0f, kConeSize.y / 2.0f, 20.0f + i * kConeSpacing});
        cone.addComponent<engine::RigidBody>().mass = kConeMass;
        cone.addComponent<engine::BoxCollider>().size = kConeSize;
    }
}

// A 10 degree kicker right of the start, rising along +Z.
void addRamp(engine::Scene& scene) {
    // Centred at ground level, the tilted box is half sunk. Its top surface starts about 0.23 m
    // below the ground, so wheels meet no lip, and ends about 2.2 m above it.
    addBox(scene, "Ramp", {25.0f, 0.0f, 60.0f}, {6.0f, 2.0f, 14.0f},
           engine::Quat::euler(-10.0f, 0.0f, 0.0f));
}

}  // namespace

void buildTestGroundLayout(engine::Scene& scene) {
    scene.createObject("StartSet").addComponent<StartSet>();
    buildTestGroundScenery(scene);
    addTestGroundSun(scene);
}

void buildTestGroundScenery(engine::Scene& scene) {
    addGround(scene);
    addWalls(scene);
    addCones(scene);
    addRamp(scene);
    // Comes last, because it looks up the objects made above.
    addTestGroundLook(scene);
}

engine::GameObject& buildTestGround(engine::Scene& scene) {
    buildTestGroundLayout(scene);
    CarSpawn player;
    player.car = scene.world().keys().getInt(keys::Car);
    engine::GameObject& car = buildCar(scene, player);
    buildCarParts(scene, car, car.getComponent<CarController>()->CurrentCar);
    return car;
}

void registerTestGround(engine::World& world) {
    // buildTestGround makes no camera, so the registered scene adds one that follows the returned
    // car.
    world.scenes().registerScene(
        engine::SceneLoader::kNoIndex, kTestGroundScene,
        [](engine::Scene& scene) { addFollowCamera(scene, buildTestGround(scene)); });
}
