#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioOutput.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

// A driving level in real physics, played the way a player plays it: fingers on the widgets
// of the screen through the touch routing, one physics step per frame. The player has read
// the first stage's tutorial already (the tutorial's own tests clear "StageFirst").
class LevelFixture : public ::testing::Test {
  protected:
    static constexpr float kStep = engine::Time::kFixedStep;
    static constexpr int kGasFinger = 0;
    static constexpr int kBrakeFinger = 1;
    static constexpr int kTapFinger = 2;

    LevelFixture() {
        world.log().setEcho(false);
        engine::PhysicsWorld::install(world);
        feed = &engine::UiEvents::install(world).input().feed();
        world.keys().setInt("StageFirst", 1);
    }

    // Loads a scene and runs it until the car has settled on its springs.
    void load(std::string_view scene, float settleSeconds = 1.0f) {
        ASSERT_TRUE(world.scenes().load(scene));
        world.frame(kStep);  // the level replaces the empty scene at the end of this frame
        car = world.scene().findWithTag("Player");
        ASSERT_NE(car, nullptr);
        body = car->getComponent<engine::RigidBody>();
        run(settleSeconds);
    }

    engine::GameObject& object(std::string_view name) {
        engine::GameObject* o = world.scene().find(name);
        EXPECT_NE(o, nullptr) << name << " is not shown";
        return o ? *o : world.scene().createObject("missing");
    }
    engine::Vec2 centreOf(std::string_view widget) {
        return object(widget).getComponent<engine::RectTransform>()->screenRect().center();
    }
    // Down and up over a widget, one frame apart.
    void tap(std::string_view widget) {
        engine::Vec2 at = centreOf(widget);
        feed->touchDown(kTapFinger, at);
        step();
        feed->touchUp(kTapFinger, at);
        step();
    }
    void holdGas() { feed->touchDown(kGasFinger, centreOf("GasPedal")); }
    void releaseGas() { feed->touchUp(kGasFinger, centreOf("GasPedal")); }
    void holdBrake() { feed->touchDown(kBrakeFinger, centreOf("BrakePedal")); }
    void releaseBrake() { feed->touchUp(kBrakeFinger, centreOf("BrakePedal")); }

    void step() { world.frame(kStep); }
    void run(float seconds) { world.runSeconds(seconds, kStep); }
    // Frames until the condition holds; false after maxSeconds of frames.
    bool runUntil(const std::function<bool()>& done, float maxSeconds) {
        for (int n = 1; n * kStep <= maxSeconds; ++n) {
            step();
            if (done()) return true;
        }
        return false;
    }

    float kph() { return world.keys().getFloat("CarSpeed") * 3.6f; }
    float timeScale() { return world.time().timeScale; }
    float volume() { return engine::AudioOutput::of(world).listenerVolume(); }

    engine::World world;
    engine::InputFeed* feed = nullptr;
    engine::GameObject* car = nullptr;
    engine::RigidBody* body = nullptr;
};
