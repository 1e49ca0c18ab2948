/*
 * Drives the ride height buttons and the air suspension together and checks the body's height, the
 * end-position flag and the pump sound. A press writes a direction to a key, the suspension reads
 * it and moves the body one step per frame, and its flag tells the buttons whether the body is at
 * an end. Starting a level clears what the last one left in these keys, so begin() has to run
 * before the first press. Heights are counted in frames, while the pump's delay is counted in
 * seconds.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"
#include "state/Keys.h"
#include "vehicle/AirSuspension.h"
#include "vehicle/RideHeight.h"

using namespace engine;

namespace {

constexpr float kStep = AirSuspension::kStepPerFrame;
constexpr float kTop = AirSuspension::kFullHeight;

class RideHeightTest : public ::testing::Test {
  protected:
    // The keys are written before any frame runs, so they are what a level start finds. Car 1 has
    // air suspension, and AirDone starts at 0 so that a test can see the start set it to 1.
    RideHeightTest() {
        world.log().setEcho(false);
        world.keys().setInt(keys::Car, 1);
        world.keys().setInt(keys::RideH, 2);  // left over from the last level
        world.keys().setInt(keys::AirDone, 0);
        auto& carObject = world.scene().createObject("Car");
        body = &world.scene().createObject("Body", &carObject);
        air = &carObject.addComponent<AirSuspension>();
        air->tr = body;
        auto& panel = world.scene().createObject("RideHeightButtons");
        buttons = &panel.addComponent<RideHeight>();
        buttons->ps = &panel.addComponent<AudioSource>();
        // Looping keeps the pump from ending by itself, so a stop seen in a test comes from the
        // release.
        buttons->ps->loop = true;
        for (const char* name : {"Lower", "Raise"})
            buttons->btns.push_back(&world.scene().createObject(name, &panel));
    }
    void begin() { world.frame(0.0f); }
    float height() const { return body->transform().localPosition().y; }
    int airDone() { return world.keys().getInt(keys::AirDone); }
    bool pumping() const { return buttons->ps->isPlaying(); }
    // Holds a button until the body stops moving, then lets go.
    void travel(int dir) {
        buttons->press(dir);
        // More than the 110 frames of a full travel, so the body reaches its end from wherever it
        // starts.
        world.runFrames(150);
        buttons->dePress();
    }

    World world;
    GameObject* body = nullptr;
    AirSuspension* air = nullptr;
    RideHeight* buttons = nullptr;
};

TEST_F(RideHeightTest, LevelStartClearsTheKeysAndTheBodySitsLowered) {
    begin();
    // The key is deleted, not set to 0. A value that stayed would move the body during the 20
    // frames below.
    EXPECT_FALSE(world.keys().hasKey(keys::RideH));
    EXPECT_EQ(airDone(), 1) << "height 0 is an end position";
    world.runFrames(20);
    EXPECT_FLOAT_EQ(height(), 0.0f) << "a stale raise request was deleted";
}

// The choice is made at level start, so each car number gets a fresh world. The null entry in the
// middle of the list must be skipped without stopping the loop before the last button.
TEST_F(RideHeightTest, OnlyTheAirSuspendedCarsShowTheButtons) {
    for (int car : {-1, 0, 1, 2, 3, 5, 6}) {
        World w;
        w.keys().setInt(keys::Car, car);
        auto& panel = w.scene().createObject("RideHeightButtons");
        auto& rh = panel.addComponent<RideHeight>();
        rh.btns = {&w.scene().createObject("Lower", &panel), nullptr,
                   &w.scene().createObject("Raise", &panel)};
        w.frame(0.0f);
        const bool shown = car == 1 || car == 2;
        EXPECT_EQ(rh.btns[0]->activeSelf(), shown) << "car " << car;
        EXPECT_EQ(rh.btns[2]->activeSelf(), shown) << "car " << car;
    }
}

TEST_F(RideHeightTest, RaisingClimbsOneStepPerFrameAndStopsAtFullHeight) {
    // A sideways offset that the first move must wipe out: the component writes the whole local
    // position, with x and z at 0.
    body->transform().setLocalPosition({0.3f, 0.0f, -0.2f});
    begin();
    buttons->press(RideHeight::kRaise);
    world.runFrames(1);
    EXPECT_FLOAT_EQ(height(), kStep);
    EXPECT_EQ(airDone(), 1) << "decided on the height before the move";
    EXPECT_EQ(body->transform().localPosition().x, 0.0f);
    EXPECT_EQ(body->transform().localPosition().z, 0.0f);
    // The flag is set from the height before the move, so it trails the body by one frame: it
    // still says "at an end" after the first step and changes on the second.
    world.runFrames(1);
    EXPECT_EQ(airDone(), 0) << "between the ends";
    // Brings the total to 1 + 1 + 38 = 40 frames, hence 40 steps.
    world.runFrames(38);
    EXPECT_NEAR(height(), 40 * kStep, 1e-5f);

    // A full travel is 110 frames, whatever the frame length.
    world.runFrames(70, 0.005f);
    EXPECT_NEAR(height(), kTop, kStep + 1e-6f);
    world.runFrames(50);
    const float top = height();
    EXPECT_GE(top, kTop);
    // The height is compared before a step is added, so the last step may pass the end. Code that
    // reads the height must allow for this overshoot.
    EXPECT_LE(top, kTop + kStep + 1e-6f) << "no more than one step beyond the end";
    EXPECT_EQ(airDone(), 1);
    world.runFrames(10);
    EXPECT_EQ(height(), top) << "rests at the top while the button is still held";
}

TEST_F(RideHeightTest, LoweringFromTheTopReturnsToTheBase) {
    begin();
    travel(RideHeight::kRaise);
    buttons->press(RideHeight::kLower);
    world.runFrames(1);
    EXPECT_LT(height(), kTop);
    // The flag needs a frame more than the body to leave the end position, so it is read after
    // three frames, not after the first.
    world.runFrames(2);
    EXPECT_EQ(airDone(), 0);
    world.runFrames(150);
    EXPECT_LE(height(), 0.0f);
    EXPECT_GE(height(), -kStep - 1e-6f);
    EXPECT_EQ(airDone(), 1);
}

// A release writes 0 to the direction key, where a level start deletes it. The height is compared
// exactly, because a held body must not be moved at all.
TEST_F(RideHeightTest, ReleasingHoldsTheBodyWhereItIs) {
    begin();
    buttons->press(RideHeight::kRaise);
    world.runFrames(30);
    buttons->dePress();
    EXPECT_EQ(world.keys().getInt(keys::RideH), 0);
    const float held = height();
    world.runFrames(30);
    EXPECT_EQ(height(), held);
    EXPECT_EQ(airDone(), 0);
}

TEST_F(RideHeightTest, ThePumpStartsAMomentAfterThePressAndPausesOnRelease) {
    begin();
    buttons->press(RideHeight::kRaise);
    // Four frames make 0.04 s and two more make 0.06 s. The test steps around 0.05 itself, where
    // rounding of the summed time could decide either way.
    world.runFrames(4, 0.01f);
    EXPECT_FALSE(pumping()) << "not before 0.05 s";
    world.runFrames(2, 0.01f);
    EXPECT_TRUE(pumping());
    world.runFrames(150);
    EXPECT_EQ(airDone(), 1);
    EXPECT_TRUE(pumping()) << "runs until the button is released, even at the end";
    buttons->dePress();
    EXPECT_FALSE(pumping());
    EXPECT_EQ(buttons->ps->playCount(), 1);
}

TEST_F(RideHeightTest, NoPumpWhenTheButtonIsLetGoTooSoonOrTheBodyCannotMove) {
    begin();
    buttons->press(RideHeight::kRaise);
    // The pump's start is still pending at 0.02 s, and the release must cancel it. The 0.1 s that
    // follow would show a late start.
    world.runFrames(2, 0.01f);
    buttons->dePress();
    world.runFrames(10, 0.01f);
    EXPECT_EQ(buttons->ps->playCount(), 0) << "released before 0.05 s";

    travel(RideHeight::kLower);  // back to the base
    ASSERT_EQ(airDone(), 1);
    // The way back down may play the pump itself, so the count is taken after it.
    const int played = buttons->ps->playCount();
    buttons->press(RideHeight::kLower);  // already at the bottom
    world.runFrames(20);
    EXPECT_LE(height(), 0.0f);
    EXPECT_EQ(airDone(), 1);
    EXPECT_EQ(buttons->ps->playCount(), played);
}

// At an end, the direction decides: a press further up has nowhere to go and stays silent, while a
// press down can move the body. Ten frames are well past the pump's delay in both cases.
TEST_F(RideHeightTest, RaisingAtTheTopPlaysNoPumpButLoweringDoes) {
    begin();
    travel(RideHeight::kRaise);
    const int played = buttons->ps->playCount();
    buttons->press(RideHeight::kRaise);
    world.runFrames(10);
    EXPECT_EQ(buttons->ps->playCount(), played);
    buttons->dePress();
    buttons->press(RideHeight::kLower);
    world.runFrames(10);
    EXPECT_EQ(buttons->ps->playCount(), played + 1);
    EXPECT_TRUE(pumping());
}

}  // namespace
