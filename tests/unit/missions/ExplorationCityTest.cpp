#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <deque>
#include <map>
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
#include "scenes/levels/ExplorationCity.h"
#include "scenes/tuning/OldTownLayout.h"
#include "state/Keys.h"
#include "vehicle/DriverSeat.h"

using namespace engine;
namespace town = oldtown;

namespace {

// The old town's streets as a graph: a junction is (avenue, street), a stretch joins two
// neighbouring junctions where the plan has a road.
struct Junction {
    int avenue, street;
    auto operator<=>(const Junction&) const = default;
};

Vec3 at(Junction j) {
    return {town::kAvenueX[j.avenue], 0.0f, town::kStreetZ[j.street]};
}

bool hasRoad(Junction a, Junction b) {
    if (a.avenue < 0 || b.avenue < 0 || a.street < 0 || b.street < 0) return false;
    if (a.avenue >= static_cast<int>(town::kAvenueX.size()) ||
        b.avenue >= static_cast<int>(town::kAvenueX.size()) ||
        a.street >= static_cast<int>(town::kStreetZ.size()) ||
        b.street >= static_cast<int>(town::kStreetZ.size()))
        return false;
    if (a.avenue == b.avenue) {
        const int stretch = std::min(a.street, b.street);
        return std::abs(a.street - b.street) == 1 &&
               !(stretch == town::kRiverRow && !town::kBridged[a.avenue]);
    }
    return a.street == b.street && std::abs(a.avenue - b.avenue) == 1;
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
                if (hasRoad({a, s}, next)) out.push_back({{a, s}, next});
    return out;
}

constexpr std::array<Junction, 4> kMoves = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// A drive through the town that takes every stretch at least once, turning at junctions but
// never round on the spot: from each junction it takes a stretch not yet driven, or the
// shortest way (no U-turns on the way either) to one.
class CityTour {
  public:
    CityTour(Junction from, Junction to) {
        route_ = {from, to};
        done_.insert(stretchOf(from, to));
        const size_t all = allStretches().size();
        while (done_.size() < all)
            if (!extend()) break;
    }
    const std::vector<Junction>& junctions() const { return route_; }

  private:
    struct State {
        Junction here, came;  // came: the junction before it
        auto operator<=>(const State&) const = default;
    };
    static bool turnsBack(const State& s, Junction next) { return next == s.came; }

    bool extend() {
        std::map<State, State> before;
        const State first{route_.back(), route_[route_.size() - 2]};
        std::deque<State> todo{first};
        before[first] = first;
        while (!todo.empty()) {
            const State s = todo.front();
            todo.pop_front();
            for (Junction m : kMoves) {
                const Junction next{s.here.avenue + m.avenue, s.here.street + m.street};
                if (!hasRoad(s.here, next) || turnsBack(s, next)) continue;
                const State n{next, s.here};
                if (!done_.count(stretchOf(s.here, next))) {
                    append(before, s, first);
                    route_.push_back(next);
                    done_.insert(stretchOf(s.here, next));
                    return true;
                }
                if (before.emplace(n, s).second) todo.push_back(n);
            }
        }
        ADD_FAILURE() << "the town has a stretch no drive reaches";
        return false;
    }
    // The junctions from `first` to `last`, without first (already on the route).
    void append(const std::map<State, State>& before, State last, const State& first) {
        std::vector<Junction> way;
        for (State s = last; !(s == first); s = before.at(s)) way.push_back(s.here);
        for (auto it = way.rbegin(); it != way.rend(); ++it) {
            done_.insert(stretchOf(route_.back(), *it));
            route_.push_back(*it);
        }
    }

    std::vector<Junction> route_;
    std::set<Stretch> done_;
};

// The line a car follows through a list of junctions, keeping to the right: along the lane
// on the straight, round an arc through every turn, a point each metre.
std::vector<Vec3> laneLine(Vec3 start, const std::vector<Junction>& route) {
    constexpr float kLane = town::kHalfRoad / 2.0f, kTurn = 5.0f;
    auto heading = [](Junction a, Junction b) { return (at(b) - at(a)).normalized(); };
    auto right = [](Vec3 d) { return Vec3{d.z, 0.0f, -d.x}; };
    std::vector<Vec3> corners{start};
    for (size_t k = 1; k + 1 < route.size(); ++k) {
        const Vec3 in = heading(route[k - 1], route[k]), out = heading(route[k], route[k + 1]);
        const Vec3 j = at(route[k]);
        if (dot(in, out) > 0.5f) {
            corners.push_back(j + right(in) * kLane);
            continue;
        }
        // A left turn goes round the far side of the junction, a right turn round its middle,
        // so the car clears the kerb on the inside.
        const bool left = dot(right(in), out) < 0.0f;
        const Vec3 p = left ? j + (right(in) + right(out)) * kLane : j;
        const Vec3 centre = p - in * kTurn + (left ? -right(in) : right(in)) * kTurn;
        for (int i = 0; i <= 8; ++i) {
            const float a = 1.5708f * i / 8.0f;
            const Vec3 fromCentre =
                (p - in * kTurn - centre) * std::cos(a) + in * kTurn * std::sin(a);
            corners.push_back(centre + fromCentre);
        }
    }
    const Vec3 lastIn = heading(route[route.size() - 2], route.back());
    corners.push_back(at(route.back()) + right(lastIn) * kLane);
    std::vector<Vec3> line;
    for (size_t k = 0; k + 1 < corners.size(); ++k) {
        const Vec3 a = corners[k], b = corners[k + 1];
        const int steps = std::max(1, static_cast<int>(distance(a, b)));
        for (int i = 0; i < steps; ++i)
            line.push_back(a + (b - a) * (static_cast<float>(i) / steps));
    }
    line.push_back(corners.back());
    return line;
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
    LineFollower& driver = autopilot(laneLine(car->transform().position(), route), 13.0f);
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
    const CityTour tour({2, 1}, {2, 2});
    LineFollower& driver =
        autopilot(laneLine(car->transform().position(), tour.junctions()), 13.0f);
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
