#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "LineFollower.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Text.h"
#include "engine/physics/BoxCollider.h"
#include "missions/BavarianCity.h"
#include "missions/RoadSensor.h"
#include "missions/SpeedCam.h"
#include "scenes/autopilot/LaneLine.h"
#include "scenes/autopilot/OldTownTour.h"
#include "scenes/levels/ExplorationCity.h"
#include "scenes/tuning/OldTownLayout.h"
#include "state/Keys.h"
#include "vehicle/DriverSeat.h"

using namespace engine;
namespace town = oldtown;

namespace {

// The old town's streets as a graph: a junction is (avenue, street), a stretch joins two
// neighbouring junctions where the plan has a road.
using Junction = TownJunction;

Vec3 at(Junction j) {
    return junctionMiddle(j);
}

using Stretch = std::pair<Junction, Junction>;  // the lower junction first
Stretch stretchOf(Junction a, Junction b) {
    return a < b ? Stretch{a, b} : Stretch{b, a};
}
Vec3 middleOf(const Stretch& s) {
    return (at(s.first) + at(s.second)) * 0.5f;
}

std::vector<Stretch> allStretches() {
    std::vector<Stretch> out;
    for (int a = 0; a < static_cast<int>(town::kAvenueX.size()); ++a)
        for (int s = 0; s < static_cast<int>(town::kStreetZ.size()); ++s)
            for (Junction next : {Junction{a + 1, s}, Junction{a, s + 1}})
                if (townRoadBetween({a, s}, next)) out.push_back({{a, s}, next});
    return out;
}

// The line a car follows through a list of junctions, keeping to the right, a point each
// metre: round the middle of a junction to the right, round its far side to the left.
std::vector<Vec3> townLaneLine(Vec3 start, const std::vector<Junction>& route) {
    std::vector<Vec3> middles;
    for (Junction j : route) middles.push_back(at(j));
    return laneLine(start, middles, {town::kHalfRoad / 2.0f, 5.0f});
}

// Drives straight along a line of constant x, holding a speed as closely as a foot can: gas
// from a proportional and integral controller, the brake only well above it.
class SpeedHolder : public CarDriver {
  public:
    float x = 0.0f;
    float speed = 0.0f;  // m/s

    bool drive(DriveInput& input) override {
        const Transform& t = gameObject().transform();
        const Vec3 local = t.inverseTransformPoint({x, 0.0f, t.position().z + 12.0f});
        input.steering = std::clamp(std::atan2(local.x, local.z) / 0.5f, -1.0f, 1.0f);
        const float error = speed - world().keys().getFloat(keys::CarSpeed);
        integral_ = std::clamp(integral_ + error * Time::kFixedStep, -2.0f, 2.0f);
        const float gas = kGain * error + kReset * integral_;
        input.accel = input.footbrake = std::clamp(gas, 0.0f, 1.0f);
        if (error < -kBrakeAbove) input.handbrake = 0.3f;
        return true;
    }

  private:
    static constexpr float kGain = 0.6f, kReset = 0.4f, kBrakeAbove = 0.5f;
    float integral_ = 0.0f;
};

class ExplorationCityTest : public LevelFixture {
  protected:
    ExplorationCityTest() {
        registerExplorationCity(world);
        world.keys().setInt(keys::City, 1);
        world.keys().setInt(keys::Car, 0);
    }
    BavarianCity& mission() { return *world.scene().findComponent<BavarianCity>(); }
    std::vector<std::string> resultLines() {
        std::vector<std::string> out;
        for (Text* t : mission().MenuText) out.push_back(t->text);
        return out;
    }
    // The sensor lying on a stretch (its gate round the stretch's middle), or null.
    GameObject* sensorOn(const Stretch& s) {
        for (GameObject* sensor : mission().nrCity)
            if (distance(sensor->transform().position(), middleOf(s)) < 1.0f) return sensor;
        return nullptr;
    }
    LineFollower& autopilot(std::vector<Vec3> line, float topSpeed) {
        auto& driver = car->addComponent<LineFollower>();
        driver.line = std::move(line);
        driver.topSpeed = topSpeed;
        driver.cornerSlowing = 6.0f;
        car->getComponent<DriverSeat>()->setDriver(&driver);
        return driver;
    }
};

TEST_F(ExplorationCityTest, IsSceneFourWithTheCarOnItsAvenueAndTheMission) {
    ASSERT_TRUE(world.scenes().load(kExplorationCityIndex));
    step();
    EXPECT_EQ(world.scene().name(), kExplorationCity);
    run(1.0f);
    car = world.scene().findWithTag("Player");
    ASSERT_NE(car, nullptr);
    const Vec3 p = car->transform().position();
    EXPECT_NEAR(p.x, town::kStart.x, 0.1f);
    EXPECT_NEAR(p.z, town::kStart.z, 0.2f);
    EXPECT_NEAR(p.y, 0.0f, 0.2f) << "on its wheels on the road";
    EXPECT_EQ(world.time().targetFrameRate, 80);
    EXPECT_EQ(mission().percentage->text, "City explored: 0%");
    EXPECT_EQ(mission().MenuText.size(), static_cast<size_t>(BavarianCity::kMenuLines));
}

// Every stretch between two junctions has one sensor, nrCity lists exactly the sensors under
// trackSensors, and each gate spans the road and both pavements.
TEST_F(ExplorationCityTest, EveryStreetCarriesOneSensorAndNrCityListsExactlyThem) {
    load(kExplorationCity);
    GameObject* group = mission().trackSensors;
    ASSERT_NE(group, nullptr);
    std::set<GameObject*> listed(mission().nrCity.begin(), mission().nrCity.end());
    std::set<GameObject*> under;
    for (GameObject* child : group->children())
        if (child->getComponent<RoadSensor>()) under.insert(child);
    EXPECT_EQ(listed.size(), mission().nrCity.size()) << "a sensor listed twice";
    EXPECT_EQ(listed, under);
    EXPECT_GE(under.size(), 40u);
    const std::vector<Stretch> stretches = allStretches();
    EXPECT_EQ(under.size(), stretches.size());
    for (const Stretch& s : stretches) {
        GameObject* sensor = sensorOn(s);
        ASSERT_NE(sensor, nullptr) << "no sensor at " << middleOf(s).x << ", " << middleOf(s).z;
        auto* gate = sensor->getComponent<BoxCollider>();
        ASSERT_TRUE(gate && gate->isTrigger);
        const bool northSouth = s.first.avenue == s.second.avenue;
        const float across = northSouth ? gate->size.x : gate->size.z;
        EXPECT_GE(across, town::kRoadWidth + 2 * town::kPavementWidth);
        EXPECT_GE(gate->size.y, 2.0f) << "tall enough for any car on its springs";
    }
}

// Through the old bridge and round the square: every street driven counts once, and only
// those. Kept under the cameras' limit.
TEST_F(ExplorationCityTest, DrivingStreetsCountsEachOnceAndOnlyThose) {
    load(kExplorationCity);
    const std::vector<Junction> route = {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {3, 4}, {3, 3}, {4, 3}};
    LineFollower& driver = autopilot(townLaneLine(car->transform().position(), route), 13.0f);
    ASSERT_TRUE(runUntil([&] { return driver.reached() + 1 >= driver.line.size(); }, 90.0f));
    run(1.0f);
    std::set<GameObject*> driven;
    for (size_t k = 0; k + 1 < route.size(); ++k)
        driven.insert(sensorOn(stretchOf(route[k], route[k + 1])));
    for (GameObject* sensor : mission().nrCity)
        EXPECT_EQ(sensor->activeSelf(), !driven.count(sensor)) << sensor->name();
    EXPECT_EQ(world.keys().getFloat(keys::CityExplored), 6.0f);
    EXPECT_EQ(world.keys().getInt(keys::SpeedCam), 0);
    EXPECT_EQ(mission().percentage->text, "City explored: 10%");  // 6 of 58
}

struct CameraPass {
    float metresPerSecond;
    bool flashes;
};

// The camera of the eastern ring, run up to along the whole ring from its southern end at a
// held speed: at 15.6 m/s (56.16 km/h, measured 56) it flashes and the run fails, paying
// nothing; at 15.4 m/s (55.44 km/h, measured 55) nothing happens.
TEST_F(ExplorationCityTest, ACameraFailsTheRunAboveFiftyFiveAndNotAtIt) {
    constexpr float kLane = town::kAvenueX[5] + town::kHalfRoad / 2.0f;
    for (CameraPass pass : {CameraPass{15.6f, true}, CameraPass{15.4f, false}}) {
        SCOPED_TRACE(pass.metresPerSecond);
        load(kExplorationCity);
        const int coins = world.keys().getInt(keys::Coins);
        body->teleport({kLane, 0.3f, town::kStreetZ[0] + 4.0f}, Quat::identity());
        run(1.0f);
        auto& driver = car->addComponent<SpeedHolder>();
        driver.x = kLane;
        driver.speed = pass.metresPerSecond;
        car->getComponent<DriverSeat>()->setDriver(&driver);
        SpeedCam* camera = nullptr;
        for (Component* c : world.scene().components())
            if (auto* cam = dynamic_cast<SpeedCam*>(c);
                cam && std::abs(cam->transform().position().x - town::kAvenueX[5]) < 1.0f)
                camera = cam;
        ASSERT_NE(camera, nullptr);
        ASSERT_TRUE(runUntil([&] { return camera->speed != 0.0f; }, 60.0f));
        const float measured = kph();  // what the camera read as the car entered it
        GameObject* flash = camera->lights.front();
        if (pass.flashes) {
            EXPECT_EQ(camera->speed, 56.0f) << measured << " km/h";
            EXPECT_TRUE(flash->activeSelf());
            EXPECT_EQ(world.keys().getInt(keys::SpeedCam), 1);
            run(SpeedCam::kFlashSeconds + 0.1f);
            EXPECT_FALSE(flash->activeSelf()) << "the flash lasts two seconds";
            EXPECT_EQ(timeScale(), 0.0f);
            EXPECT_EQ(resultLines(),
                      (std::vector<std::string>{"FAILED", "", " ", " ", " ", "", "", " "}));
            EXPECT_EQ(world.keys().getInt(keys::Coins), coins) << "a failed run pays nothing";
        } else {
            EXPECT_EQ(camera->speed, 55.0f) << measured << " km/h";
            EXPECT_GT(measured, 55.3f);
            EXPECT_LT(measured, 55.5f);
            EXPECT_FALSE(flash->activeSelf());
            run(SpeedCam::kFlashSeconds + 1.0f);
            EXPECT_EQ(world.keys().getInt(keys::SpeedCam), 0);
            EXPECT_FALSE(mission().end);
            EXPECT_EQ(timeScale(), 1.0f);
        }
    }
}

// A whole tour of the town, every street at least once and every camera passed under the
// limit: 100 % explored, the run passes and pays by its time and the car.
TEST_F(ExplorationCityTest, ExploringEveryStreetUnderTheLimitPassesAndPays) {
    load(kExplorationCity);
    const int coinsBefore = world.keys().getInt(keys::Coins);
    const std::vector<Junction> tour = oldTownTour({2, 1}, {2, 2});
    LineFollower& driver = autopilot(townLaneLine(car->transform().position(), tour), 13.0f);
    ASSERT_TRUE(runUntil([&] { return mission().end; }, 1200.0f))
        << "stuck at point " << driver.reached() << " of " << driver.line.size() << ", "
        << world.keys().getFloat(keys::CityExplored) << " streets";
    EXPECT_EQ(world.keys().getInt(keys::SpeedCam), 0);
    const float timer = mission().timer;
    run(BavarianCity::kEndDelay + 0.1f);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(mission().men->getBool("on"));
    const int coins = static_cast<int>(std::nearbyint(66600.0f / timer));
    const int paid = static_cast<int>(std::nearbyint(coins * 1.1f));
    const std::vector<std::string> lines = resultLines();
    EXPECT_EQ(lines[0], "PASSED");
    EXPECT_EQ(lines[1], "Breakdown");
    EXPECT_EQ(lines[4], "Coins: " + std::to_string(coins) + "c");
    EXPECT_EQ(lines[5], "BONUS");
    EXPECT_EQ(lines[6], "Car x1.1");
    EXPECT_EQ(lines[7].rfind("TOTAL: " + std::to_string(paid) + "c + ", 0), 0u) << lines[7];
    EXPECT_EQ(world.keys().getInt(keys::Coins), coinsBefore + paid);
    EXPECT_EQ(mission().percentage->text, "City explored: 100%");
    RecordProperty("tourSeconds", std::to_string(timer));
}

}  // namespace
