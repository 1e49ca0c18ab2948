#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "scenes/levels/TestGround.h"
#include "scenes/prefabs/CarBuilder.h"
#include "vehicle/CarController.h"
#include "vehicle/CarDriver.h"

// Drives a car from its seat as the player's input component does: one Move per physics step
// with the inputs the test holds.
class TestDriver : public CarDriver {
  public:
    float steering = 0.0f;
    float accel = 0.0f;
    float footbrake = 0.0f;
    float handbrake = 0.0f;
    float parkingbrake = 0.0f;

    void start() override { takeSeat(); }
    bool drive(DriveInput& input) override {
        input = {steering, accel, footbrake, handbrake, parkingbrake};
        return true;
    }

    // Gas in drive: the same value goes to accel and to the reverse slot, as the player's
    // input does.
    void gas(float value) { accel = footbrake = value; }
    void release() { steering = accel = footbrake = handbrake = parkingbrake = 0.0f; }
};

// The test ground in real physics, with the car standing still on its springs.
class DriveTestGround : public ::testing::Test {
  protected:
    static constexpr float kStep = engine::Time::kFixedStep;
    static constexpr const char* kOpponentScene = "test-ground-opponent";

    DriveTestGround() {
        world.log().setEcho(false);
        engine::PhysicsWorld::install(world);
        registerTestGround(world);
        world.scenes().registerScene(engine::SceneLoader::kNoIndex, kOpponentScene,
                                     [](engine::Scene& scene) {
                                         buildTestGroundLayout(scene);
                                         CarSpawn opponent;
                                         opponent.ai = true;
                                         buildCar(scene, opponent);
                                     });
    }

    // Loads the test ground with the player's car n in drive and lets it settle.
    CarController& drive(int car) {
        world.keys().setInt("Car", car);
        world.keys().setInt("Drive", 1);
        return load(kTestGroundScene, "Player");
    }
    // Loads the test ground with an opponent (car 0) and no player's car.
    CarController& driveOpponent() { return load(kOpponentScene, "AIcar"); }

    CarController& load(const char* scene, const char* tag) {
        world.scenes().load(scene);
        world.frame(kStep);  // the new scene replaces the old one at the end of this frame
        engine::GameObject* carObject = world.scene().findWithTag(tag);
        car = carObject->getComponent<CarController>();
        driver = &carObject->addComponent<TestDriver>();
        body = carObject->getComponent<engine::RigidBody>();
        run(1.0f);
        return *car;
    }

    void run(float seconds) { world.runSeconds(seconds, kStep); }
    void step() { world.frame(kStep); }
    // Runs physics steps until the condition holds; returns the time it took, or a negative
    // value after maxSeconds.
    float runUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int steps = 1; steps * kStep <= maxSeconds; ++steps) {
            step();
            if (done()) return steps * kStep;
        }
        return -1.0f;
    }

    float speedKph() const { return body->velocity().magnitude() * 3.6f; }
    // Speed along the car's heading; negative when reversing.
    float forwardSpeed() const {
        return engine::dot(body->velocity(), body->transform().forward());
    }
    engine::WheelCollider& wheel(int i) const { return *car->m_WheelColliders[i]; }

    engine::World world;
    CarController* car = nullptr;
    TestDriver* driver = nullptr;
    engine::RigidBody* body = nullptr;
};
