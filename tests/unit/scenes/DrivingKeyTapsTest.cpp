/*
 * Loads the whole test drive scene and feeds it raw key events, then reads the outcome from the
 * world's key store, the car's position or the view menu. Presses and releases are queued before a
 * frame runs, so a key may already be up when the game first looks; the press must count all the
 * same. The fixture needs physics, input and the registered scene in place before it loads the
 * level.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "instruments/SimpleActivatorMenu.h"
#include "scenes/levels/TestDrive.h"
#include "state/Keys.h"
#include "state/SpeedUnits.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 80.0f;

// Quick key taps in the test drive: each key goes down and up again before the next frame,
// as a fast typist's or a scripted tap does.
class DrivingKeyTapsTest : public ::testing::Test {
  protected:
    DrivingKeyTapsTest() {
        world.log().setEcho(false);
        PhysicsWorld::install(world);
        // The feed belongs to the world's input, so this pointer is good only while the world
        // lives.
        feed = &UiEvents::install(world).input().feed();
        registerTestDrive(world);
        world.scenes().load(kTestDriveScene);
        world.runFrames(3);
    }
    // Both events go in before a frame runs; the two frames after them give the scene time to
    // react and write its keys.
    void tap(KeyCode key) {
        feed->keyDown(key);
        feed->keyUp(key);
        frames(2);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    int key(std::string_view name) { return world.keys().getInt(name); }
    float kph() { return world.keys().getFloat(keys::CarSpeed) * units::kKphPerMetrePerSecond; }

    World world;
    InputFeed* feed = nullptr;
};

TEST_F(DrivingKeyTapsTest, EveryGearKeyTapShifts) {
    struct Case {
        KeyCode key;
        std::string_view written;
        int value;
    };
    // Neighbouring cases expect different values, so each tap has to change the gear; one that was
    // lost would leave the old value and fail.
    for (Case c : {Case{KeyCode::R, keys::Drive, 0}, Case{KeyCode::N, keys::Drive, 2},
                   Case{KeyCode::D, keys::Drive, 1}, Case{KeyCode::R, keys::Drive, 0},
                   Case{KeyCode::D, keys::Drive, 1}}) {
        tap(c.key);
        EXPECT_EQ(key(c.written), c.value) << c.written << " after a tap of " << int(c.key);
    }
    for (int expected : {1, 0}) {
        tap(KeyCode::S);
        EXPECT_EQ(key(keys::Sport), expected) << "sport mode toggles on every tap";
    }
}

// Reverse selected, then D tapped and the gas held in the same frame: the car drives forward.
TEST_F(DrivingKeyTapsTest, ATapOfDThenTheGasDrivesForward) {
    tap(KeyCode::R);
    ASSERT_EQ(key(keys::Drive), 0);
    GameObject* car = world.scene().findWithTag("Player");
    ASSERT_NE(car, nullptr);
    const Vec3 start = car->transform().position();
    // Start and heading are taken before the gas, so the distance is measured along the way the
    // car first faced.
    const Vec3 ahead = car->transform().forward();
    feed->keyDown(KeyCode::D);
    feed->keyUp(KeyCode::D);
    // Never released, so the gas stays down for all 160 frames, two seconds at 80 a second.
    feed->keyDown(KeyCode::UpArrow);
    frames(160);
    EXPECT_EQ(key(keys::Drive), 1);
    EXPECT_EQ(key(keys::Acc), 1) << "gas, not reverse";
    // The dot product keeps only the movement along the heading; a car rolling backwards would
    // give a negative number.
    EXPECT_GT(dot(car->transform().position() - start, ahead), 2.0f) << "moved forward";
}

TEST_F(DrivingKeyTapsTest, ATapOfXEngagesAndReleasesCruiseControl) {
    feed->keyDown(KeyCode::UpArrow);
    // Gives the car up to 1600 frames, 20 seconds, and stops early at 40 km/h. The check below
    // asks only for 30.
    for (int i = 0; i < 80 * 20 && kph() < 40.0f; ++i) frames(1);
    ASSERT_GT(kph(), 30.0f) << "fast enough for cruise control";
    tap(KeyCode::X);
    EXPECT_EQ(key(keys::CruiseC), 1);
    tap(KeyCode::X);
    EXPECT_EQ(key(keys::CruiseC), 0);
}

TEST_F(DrivingKeyTapsTest, EveryTapOfCShowsTheNextView) {
    auto* views = world.scene().find("CameraViews")->getComponent<SimpleActivatorMenu>();
    ASSERT_NE(views, nullptr);
    // Four views in a ring: the fourth tap comes back to view 0, where the double tap below
    // starts.
    for (int expected : {1, 2, 3, 0}) {
        tap(KeyCode::C);
        EXPECT_EQ(views->m_CurrentActiveObject, expected);
    }
    feed->keyDown(KeyCode::C);
    feed->keyUp(KeyCode::C);
    feed->keyDown(KeyCode::C);
    feed->keyUp(KeyCode::C);
    frames(4);
    // From view 0, two presses lead to 2; if they merged into one, the menu would stop at 1.
    EXPECT_EQ(views->m_CurrentActiveObject, 2) << "two taps in one frame are two presses";
}

}  // namespace
