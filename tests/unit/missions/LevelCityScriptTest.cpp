#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/World.h"
#include "engine/core/ui/Text.h"
#include "missions/LevelCityScript.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;

// The speed in metres per second that reads exactly kph, or the next one up.
float exactly(float kph) {
    float s = kph / 3.6f;
    while (s * 3.6f < kph) s = std::nextafter(s, 1e9f);
    while (s * 3.6f > kph) s = std::nextafter(s, -1e9f);
    return s;
}
float justAbove(float kph) {
    return std::nextafter(exactly(kph), 1e9f);
}

// The controller alone, with its message lines, fed the speed through "CarSpeed" as the car
// would publish it.
class LevelCityScriptTest : public ::testing::Test {
  protected:
    void start(int city, int metrics = 0) {
        world.log().setEcho(false);
        world.keys().setInt("CityTrack", 1);
        world.keys().setInt("City", city);
        world.keys().setInt("Metrics", metrics);
        Scene& scene = world.scene();
        mission = &scene.createObject("LevelCity").addComponent<LevelCityScript>();
        mission->PenaltyText = &scene.createObject("PenaltyText").addComponent<Text>();
        mission->PenaltyTot = &scene.createObject("PenaltyTot").addComponent<Text>();
        mission->SpeedOverTxt = &scene.createObject("SpeedOverTxt").addComponent<Text>();
        mission->SpeedOver = &scene.createObject("SpeedOver");
        mission->PenaltyObj = &scene.createObject("PenaltyObj");
        drive(0.0f, 1);
    }
    // Frames at a steady speed in m/s.
    void drive(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            world.keys().setFloat("CarSpeed", speed);
            world.frame(kStep);
        }
    }
    void driveFor(float speed, float seconds) { drive(speed, static_cast<int>(seconds / kStep)); }
    bool ended() { return mission->stopT == 1; }

    World world;
    LevelCityScript* mission = nullptr;
};

TEST_F(LevelCityScriptTest, OnlyAboveEightyEightKphIsSpeedingInEitherUnit) {
    for (int metrics : {0, 1}) {
        SCOPED_TRACE(metrics ? "miles" : "kilometres");
        start(2, metrics);
        EXPECT_EQ(mission->SpeedOverTxt->text, metrics ? "50" : "80");
        driveFor(exactly(85.0f), 2.0f);
        driveFor(exactly(88.0f), 2.0f);
        EXPECT_EQ(mission->penalty, 0.0f) << "88.0 km/h is the limit with its tolerance";
        EXPECT_FALSE(mission->SpeedOver->activeSelf());
        drive(justAbove(88.0f), 1);
        EXPECT_GT(mission->penalty, 0.0f);
        EXPECT_TRUE(mission->SpeedOver->activeSelf());
        EXPECT_EQ(mission->PenaltyText->text, "-1") << "50 points a second, a frame of 0.02 s";
        world.scene().destroy(mission->gameObject());
        world.frame(kStep);
        world.keys().deleteKey("Penalty");
    }
}

TEST_F(LevelCityScriptTest, ExactlyTenKphDoesNotStartTheLowSpeedCountdown) {
    start(3);
    driveFor(exactly(10.0f), 30.0f);
    EXPECT_FALSE(ended());
    EXPECT_EQ(mission->startCheater, 0);
    EXPECT_EQ(mission->PenaltyText->text, "");
}

// After the car has been at 10 km/h the countdown starts from 10 at every slowdown: the warning
// after 10 s below, the failure after 20; speeding up clears it and gives the full time back.
TEST_F(LevelCityScriptTest, ASlowdownGetsTwentySecondsAndSpeedingUpRestoresThem) {
    start(3);
    driveFor(5.0f, 1.0f);
    driveFor(1.0f, 9.9f);
    EXPECT_EQ(mission->PenaltyText->text, "");
    driveFor(1.0f, 0.2f);
    EXPECT_EQ(mission->PenaltyText->text, "Increase your speed in 5");
    driveFor(1.0f, 8.9f);
    EXPECT_EQ(mission->PenaltyText->text, "Increase your speed in 1") << "19 s below";
    driveFor(5.0f, 0.1f);
    EXPECT_EQ(mission->PenaltyText->text, "") << "cleared";
    EXPECT_EQ(mission->countDown, 10);
    driveFor(1.0f, 19.9f);
    EXPECT_FALSE(ended()) << "the full twenty seconds again";
    driveFor(1.0f, 0.2f);
    EXPECT_TRUE(ended());
    EXPECT_EQ(mission->Cheater, 1);
}

// With fewer hiding places than balls, as many balls are hidden as there are places, and the
// last of them ends the mission.
TEST_F(LevelCityScriptTest, FewerHidingPlacesThanBallsHideThatMany) {
    world.log().setEcho(false);
    world.keys().setInt("CityTrack", 1);
    world.keys().setInt("City", 1);
    mission = &world.scene().createObject("LevelCity").addComponent<LevelCityScript>();
    for (int i = 0; i < 4; ++i) mission->Find.push_back(&world.scene().createObject("Place"));
    world.frame(kStep);
    EXPECT_EQ(mission->ballsInPlay(), 4);
    for (GameObject* place : mission->Find) EXPECT_TRUE(place->activeSelf());
    EXPECT_TRUE(
        world.log().contains("The city has only 4 hiding places: this run hides that many balls"));
    world.keys().setInt("Find", 3);
    world.frame(kStep);
    EXPECT_FALSE(ended());
    world.keys().setInt("Find", 4);
    world.frame(kStep);
    EXPECT_TRUE(ended());
}

}  // namespace
