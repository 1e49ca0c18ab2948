#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "LevelFixture.h"
#include "LineFollower.h"
#include "engine/core/render/RenderSettings.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Text.h"
#include "missions/offRoad.h"
#include "scenes/levels/OffRoadScene.h"
#include "scenes/tuning/MountainLayout.h"
#include "state/Keys.h"
#include "vehicle/CarController.h"
#include "vehicle/CarDriver.h"
#include "vehicle/DriverSeat.h"

using namespace engine;

namespace {

class MountainTest : public LevelFixture {
  protected:
    MountainTest() { registerOffRoadScene(world); }

    // The altitude the car reaches by the end of the mission's minute.
    float climb(int car, bool raised) {
        world.keys().setInt(keys::Car, car);
        world.keys().setInt(keys::City, 1);
        load(kOffRoadScene);
        if (raised) {
            feed->touchDown(kTapFinger, centreOf("RideRaise"));
            run(3.0f);
            feed->touchUp(kTapFinger, centreOf("RideRaise"));
        }
        auto& driver = car_->addComponent<LineFollower>();
        driver.line = mountain::makeTerrain().track;
        car_->getComponent<DriverSeat>()->setDriver(&driver);
        auto* mission = world.scene().findComponent<offRoad>();
        runUntil([&] { return timeScale() == 0.0f; }, 70.0f);
        return mission->Altitude;
    }

    GameObject*& car_ = car;
};

TEST(MountainLayoutTest, TheTrackClimbsFromThePlateauToTheSummitAtADrivableGrade) {
    const mountain::Terrain terrain = mountain::makeTerrain();
    ASSERT_GT(terrain.track.size(), 100u);
    EXPECT_EQ(terrain.heightAt(mountain::kStart.x, mountain::kStart.z), 0.0f) << "the reference";
    EXPECT_GT(terrain.track.back().y, 250.0f) << "the track reaches high ground";
    float highest = 0.0f;
    for (float h : terrain.heights) highest = std::max(highest, h);
    EXPECT_GT(highest, 300.0f) << "climbs of a few hundred metres";
    for (size_t k = 1; k < terrain.track.size(); ++k) {
        const Vec3 a = terrain.track[k - 1], b = terrain.track[k];
        const float run = std::hypot(b.x - a.x, b.z - a.z);
        ASSERT_LE(b.y - a.y, 0.16f * run + 1e-3f) << "at point " << k;
        // The ground under the centre line is the track's own height.
        EXPECT_NEAR(terrain.heightAt(b.x, b.z), b.y, 1.5f) << "at point " << k;
    }
}

TEST_F(MountainTest, TheSceneHasTheMissionOnTheTerrainItsColliderIsMadeOf) {
    world.keys().setInt(keys::City, 1);
    load(kOffRoadScene);
    auto* mission = world.scene().findComponent<offRoad>();
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(mission->ground, nullptr);
    EXPECT_EQ(mission->endTxt.size(), static_cast<size_t>(offRoad::kEndLines));
    EXPECT_NEAR(car->transform().position().y, 0.0f, 0.5f) << "the car rests on the plateau";
    EXPECT_EQ(mission->altTxt->text, "Time: 61    Altitude: 0m") << "a second of the lead-in";
}

// Thrown at the fence along the rim at 72 km/h, on each side, the car stays in the land it
// can see: the fence stops it, and beyond it the ranges fade into the haze before they end.
TEST_F(MountainTest, TheFenceAlongTheRimStopsACarOnEverySide) {
    load(kOffRoadScene);
    const mountain::Terrain terrain = mountain::makeTerrain();
    const float fence = mountain::kSize / 2.0f - mountain::kFenceInset;
    ASSERT_NE(world.scene().find("Fence"), nullptr);
    for (Vec3 out : {Vec3{0, 0, -1}, Vec3{1, 0, 0}, Vec3{0, 0, 1}, Vec3{-1, 0, 0}}) {
        SCOPED_TRACE(out.x + 2 * out.z);
        // On the crest, 15 m from the fence, heading straight at it.
        const Vec3 from = out * (fence - 15.0f) + Vec3{out.z, 0, out.x} * 60.0f;
        const float yaw = std::atan2(out.x, out.z) * 57.29578f;
        body->teleport({from.x, terrain.heightAt(from.x, from.z) + 1.0f, from.z},
                       Quat::euler({0, yaw, 0}));
        body->setVelocity(out * 20.0f);
        run(3.0f);
        const Vec3 at = car->transform().position();
        EXPECT_LT(dot(at, out), fence) << "through the fence";
        EXPECT_GT(dot(at, out), fence - 15.0f) << "it got there";
        EXPECT_NEAR(at.y, terrain.heightAt(at.x, at.z), 2.0f) << "on the ground";
    }
    const Fog& haze = renderSettings(world).fog;
    EXPECT_TRUE(haze.enabled);
    EXPECT_LT(haze.end, mountain::kFarReach - mountain::kFenceInset)
        << "the far land must not be seen to end";
}

// Up the track by the driver interface, every car gets a hundred metres up in the minute, and
// so does an SUV with its ride height raised; each one's altitude is recorded.
TEST_F(MountainTest, EveryCarAndARaisedSuvClimbAHundredMetresInTheMinute) {
    struct Climb {
        int car;
        bool raised;
    };
    for (Climb c : {Climb{0, false}, Climb{1, false}, Climb{1, true}, Climb{2, false},
                    Climb{2, true}, Climb{3, false}, Climb{4, false}, Climb{5, false}}) {
        const std::string name = "car" + std::to_string(c.car) + (c.raised ? "raised" : "");
        SCOPED_TRACE(name);
        const int coins = world.keys().getInt(keys::Coins);
        const float altitude = climb(c.car, c.raised);
        RecordProperty(name, std::to_string(altitude));
        EXPECT_GE(altitude, 100.0f);
        EXPECT_TRUE(object("ResultPanel").getComponent<Animator>()->getBool("on"));
        EXPECT_GT(world.keys().getInt(keys::Coins), coins) << "the climb is paid";
    }
}

}  // namespace
