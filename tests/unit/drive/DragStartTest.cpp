#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "scenes/levels/TestGround.h"
#include "scenes/prefabs/CarBuilder.h"
#include "state/Keys.h"
#include "vehicle/CarController.h"
#include "vehicle/DragStart.h"

using namespace engine;

namespace {

constexpr const char* kDragScene = "drag-opponent";

// The drag-race opponent alone on the test ground, driven by the race's "DragStart" key.
class DragStartTest : public ::testing::Test {
  protected:
    DragStartTest() {
        world.log().setEcho(false);
        PhysicsWorld::install(world);
        // The scene is built on loading, not here, so driver and body stay null until then.
        world.scenes().registerScene(SceneLoader::kNoIndex, kDragScene, [this](Scene& scene) {
            buildTestGroundLayout(scene);
            CarSpawn spawn;
            spawn.ai = true;
            GameObject& car = buildCar(scene, spawn);
            driver = &car.addComponent<DragStart>();
            body = car.getComponent<RigidBody>();
        });
        world.scenes().load(kDragScene);
        // A loaded scene takes over at the end of a frame, so this one has to pass before the car
        // can settle.
        world.frame(Time::kFixedStep);
        world.runSeconds(1.0f);
    }
    float speedKph() const { return body->velocity().magnitude() * 3.6f; }

    World world;
    DragStart* driver = nullptr;
    RigidBody* body = nullptr;
};

TEST_F(DragStartTest, WaitsForGoThenRacesStraightAndBrakesAfterTheFinish) {
    ASSERT_NE(driver->m_CarController, nullptr);
    CarController& car = *driver->m_CarController;
    world.keys().setInt(keys::DragStart, 0);
    world.runSeconds(2.0f);
    EXPECT_LT(speedKph(), 0.5f) << "no Move during the countdown";
    EXPECT_EQ(car.AccelInput(), 0.0f);

    world.keys().setInt(keys::DragStart, 1);
    world.runSeconds(5.0f);
    EXPECT_FLOAT_EQ(car.AccelInput(), 1.0f);
    EXPECT_GT(speedKph(), 60.0f);
    const Vec3 at = body->transform().position();
    EXPECT_NEAR(at.x, 0.0f, 1.0f) << "straight ahead";
    // Even acceleration from rest to 60 km/h (16.7 m/s) in 5 seconds covers about 42 metres.
    EXPECT_GT(at.z, 40.0f);

    world.keys().setInt(keys::DragStart, 2);
    world.frame(Time::kFixedStep);
    EXPECT_EQ(car.AccelInput(), 0.0f);
    // The brakes must be fully on after a single step, so the torque is read before the car has
    // had time to slow down.
    for (int i = 0; i < CarController::kWheelCount; ++i)
        EXPECT_FLOAT_EQ(car.m_WheelColliders[i]->brakeTorque, car.m_BrakeTorque) << "wheel " << i;
    world.runSeconds(6.0f);
    EXPECT_LT(speedKph(), 1.0f);
}

}  // namespace
