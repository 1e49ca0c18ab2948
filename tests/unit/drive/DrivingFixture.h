#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "scenes/levels/DrivingTestGround.h"
#include "state/Keys.h"
#include "vehicle/CarController.h"
#include "vehicle/CarUserControl.h"
#include "vehicle/Fuel.h"

// The driving test ground in real physics, driven the way a player drives it: fingers on the
// on-screen pedals and buttons, one physics step per frame.
class DrivingFixture : public ::testing::Test {
  protected:
    static constexpr float kStep = engine::Time::kFixedStep;
    static constexpr int kGasFinger = 0;
    static constexpr int kBrakeFinger = 1;
    static constexpr int kOtherFinger = 2;

    DrivingFixture() : input(installServices(world)) {
        world.scenes().registerScene(
            engine::SceneLoader::kNoIndex, kDrivingTestGroundScene,
            [this](engine::Scene& scene) { controls = buildDrivingTestGround(scene); });
    }

    // Loads the scene with the player's car n and lets it settle on its springs.
    void load(int car) {
        world.keys().setInt(keys::Car, car);
        world.scenes().load(kDrivingTestGroundScene);
        world.frame(kStep);  // the new scene replaces the old one at the end of this frame
        engine::GameObject* carObject = world.scene().findWithTag("Player");
        ASSERT_NE(carObject, nullptr);
        this->car = carObject->getComponent<CarController>();
        body = carObject->getComponent<engine::RigidBody>();
        run(1.0f);
    }

    // A finger down on a button; it stays down until lifted.
    void press(engine::Button& button, int finger) {
        input.feed().touchDown(finger, centre(button));
    }
    void lift(engine::Button& button, int finger) { input.feed().touchUp(finger, centre(button)); }
    // Down and up over the button, one frame apart: a click.
    void tap(engine::Button& button) {
        press(button, kOtherFinger);
        step();
        lift(button, kOtherFinger);
        step();
    }

    void step() { world.frame(kStep); }
    void steps(int n) { world.runFrames(n, kStep); }
    void run(float seconds) { world.runSeconds(seconds, kStep); }
    // Steps until the condition holds; false after maxSeconds.
    bool runUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int n = 1; n * kStep <= maxSeconds; ++n) {
            step();
            if (done()) return true;
        }
        return false;
    }
    bool accelerateTo(float kph, float maxSeconds = 30.0f) {
        return runUntil([&] { return speedKph() >= kph; }, maxSeconds);
    }

    float speedKph() const { return body->velocity().magnitude() * 3.6f; }
    engine::WheelCollider& wheel(int i) const { return *car->m_WheelColliders[i]; }
    int key(std::string_view k) { return world.keys().getInt(k); }
    float keyf(std::string_view k) { return world.keys().getFloat(k); }

    engine::World world;
    engine::Input& input;
    DrivingControls controls;
    CarController* car = nullptr;
    engine::RigidBody* body = nullptr;

  private:
    static engine::Input& installServices(engine::World& world) {
        world.log().setEcho(false);
        engine::PhysicsWorld::install(world);
        engine::UiEvents::install(world);
        return world.service<engine::Input>();
    }
    static engine::Vec2 centre(engine::Button& button) {
        auto* rect = button.gameObject().getComponent<engine::RectTransform>();
        return rect->screenRect().center();
    }
};
