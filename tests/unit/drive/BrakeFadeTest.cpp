/*
 * Checks brake heating, fade and squeal by writing speed and brake keys and running frames of 0.02
 * s. Hard braking adds time to seconds and records the speed; fade() is their product, and divided
 * by fadeResist it becomes the fade key and the red tint. Releasing the pedal takes time off
 * again, while gentle braking leaves it unchanged. Speeds are given in km/h here and stored
 * divided by 3.6. The squeal is a separate component that reads the same two keys.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/ui/Image.h"
#include "state/Keys.h"
#include "vehicle/BrakeFade.h"
#include "vehicle/BrakeSqueak.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

class BrakeFadeTest : public ::testing::Test {
  protected:
    BrakeFadeTest() {
        world.log().setEcho(false);
        auto& car = world.scene().createObject("car");
        fade = &car.addComponent<BrakeFade>();
        // With 600, a braking speed of 100 km/h would have to be held for 6 s to reach full fade.
        fade->fadeResist = 600.0f;
        for (int i = 0; i < 2; ++i)
            fade->brakes.push_back(
                &world.scene().createObject("caliper", &car).addComponent<MeshRenderer>());
        fade->brkDisplay = &world.scene().createObject("BrakeLamp").addComponent<Image>();
        world.frame(0.0f);
    }
    // Frames at a speed, with the pedal held or not.
    void drive(float kph, bool braking, int frames) {
        world.keys().setInt(keys::Brk, braking ? 1 : 0);
        for (int i = 0; i < frames; ++i) {
            // The speed is written before the frame runs, so that the components see it in that
            // same frame.
            world.keys().setFloat(keys::CarSpeed, kph / 3.6f);
            world.frame(kFrame);
        }
    }
    float brkFade() { return world.keys().getFloat(keys::BrkFade); }
    Color tint() const { return fade->brakes[0]->color(); }

    World world;
    BrakeFade* fade = nullptr;
};

TEST_F(BrakeFadeTest, HardBrakingFrom150DownTo80HeatsTheBrakes) {
    world.keys().setInt(keys::Brk, 1);
    // Speed falls 0.7 km/h per frame. Frame 99 runs at 80.7 and still heats, frame 100 is at 80
    // and does not, which gives 99 * 0.02 = 1.98 s.
    for (int i = 1; i <= 110; ++i) {  // 150 km/h falling 35 km/h per second
        world.keys().setFloat(keys::CarSpeed, (150.0f - 35.0f * i * kFrame) / 3.6f);
        world.frame(kFrame);
    }
    EXPECT_NEAR(fade->seconds, 1.98f, 1e-4f) << "only the frames above 80 km/h heat";
    EXPECT_NEAR(fade->speed, 80.7f, 0.01f) << "the speed of the last hard-braking frame";
    // 1.98 * 80.7 = 159.8, and divided by 600 that is 0.266. The green and blue channels are (1 -
    // 0.266) * 255, which becomes 187.
    EXPECT_NEAR(fade->fade(), 159.8f, 0.1f);
    EXPECT_NEAR(brkFade(), 0.266f, 0.001f);
    const Color expected{1.0f, 187.0f / 255.0f, 187.0f / 255.0f, 1.0f};
    EXPECT_EQ(tint(), expected) << "channels are whole byte values";
    EXPECT_EQ(fade->brakes[1]->color(), expected);
    EXPECT_EQ(fade->brkDisplay->color, expected);
}

TEST_F(BrakeFadeTest, BrakingBelow80NeitherHeatsNorCools) {
    drive(70, true, 200);
    EXPECT_FLOAT_EQ(brkFade(), 0.0f);
    // One second of heat is stored first, so that the next check would notice cooling as well as
    // heating.
    drive(100, true, 50);
    float heat = fade->seconds;
    drive(70, true, 200);
    EXPECT_FLOAT_EQ(fade->seconds, heat);
}

TEST_F(BrakeFadeTest, ReleasedBrakesCoolAtAnySpeedDownToColdAndWhite) {
    drive(100, true, 100);
    ASSERT_NEAR(fade->seconds, 2.0f, 1e-4f);
    drive(0, false, 550);  // 11.0 s at standstill: 2 / 0.18 = 11.1 s to cool
    EXPECT_GT(fade->seconds, 0.0f);
    // Cooling takes off 0.18 per second: 2 - 1.98 leaves 0.02 s of heat.
    EXPECT_NEAR(fade->seconds, 2.0f - 0.18f * 11.0f, 1e-3f);
    EXPECT_NEAR(brkFade(), 100.0f * fade->seconds / 600.0f, 1e-5f)
        << "the last hard-braking speed times the remaining heat";
    // Ten frames would take off 0.036, more than the 0.02 left, so the value has to stop at zero.
    // High speed without the pedal does not heat.
    drive(250, false, 10);
    EXPECT_EQ(fade->seconds, 0.0f) << "never below zero";
    EXPECT_EQ(brkFade(), 0.0f);
    EXPECT_EQ(tint(), Color::white());
}

TEST_F(BrakeFadeTest, FadeStopsAtFullyFadedRed) {
    // Four seconds at 200 give 800, above the 600 limit. fade() itself is not capped; the key and
    // the tint are.
    drive(200, true, 200);
    EXPECT_GT(fade->fade(), fade->fadeResist);
    EXPECT_FLOAT_EQ(brkFade(), 1.0f);
    EXPECT_EQ(tint(), Color::red());
}

TEST_F(BrakeFadeTest, ANonPositiveResistanceIsReportedAndNeverPoisonsTheBrakes) {
    World w;
    w.log().setEcho(false);
    auto& f = w.scene().createObject("car").addComponent<BrakeFade>();
    // Zero would be the divisor of the fade. At 50 m/s, or 180 km/h, with the brake on, the brakes
    // would heat, yet the key stays 0 and the message appears once in 20 frames.
    f.fadeResist = 0.0f;
    w.keys().setInt(keys::Brk, 1);
    w.keys().setFloat(keys::CarSpeed, 50.0f);
    w.runFrames(20);
    EXPECT_EQ(w.log().count("BrakeFade: fadeResist must be a positive number; the brakes will "
                            "not fade"),
              1);
    EXPECT_EQ(w.keys().getFloat(keys::BrkFade), 0.0f);
}

TEST(BrakeSqueakTest, SquealsWhileBrakingAbove200Kph) {
    World world;
    world.log().setEcho(false);
    auto& car = world.scene().createObject("car");
    auto& squeak = car.addComponent<BrakeSqueak>();
    squeak.squeak = &world.scene().createObject("Squeal", &car).addComponent<AudioSource>();
    // Runs one frame and returns whether the squeal is playing afterwards, so each check below
    // depends on the sound state left by the one before.
    auto frame = [&](float kph, int brk) {
        world.keys().setFloat(keys::CarSpeed, kph / 3.6f);
        world.keys().setInt(keys::Brk, brk);
        world.frame(kFrame);
        return squeak.squeak->isPlaying();
    };
    EXPECT_FALSE(frame(210, 0));
    EXPECT_TRUE(frame(210, 1));
    EXPECT_TRUE(frame(205, 1));
    EXPECT_EQ(squeak.squeak->playCount(), 1) << "it plays on, not restarted every frame";
    // Falling below 200 km/h stops the sound with the pedal still down; the last check stops it by
    // releasing the pedal at full speed.
    EXPECT_FALSE(frame(199, 1));
    EXPECT_TRUE(frame(210, 1));
    EXPECT_FALSE(frame(210, 0));
}

}  // namespace
