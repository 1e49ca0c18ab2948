#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/KeyStore.h"
#include "engine/core/Screen.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/UiLayout.h"
#include "engine/physics/PhysicsWorld.h"
#include "missions/LevelCityScript.h"
#include "missions/PauseGame.h"
#include "scenes/levels/CityLevel.h"
#include "scenes/prefabs/CityBlocks.h"
#include "scenes/tuning/CityLayout.h"
#include "unit/missions/LevelFixture.h"

using namespace engine;

namespace {

// The ground a car can stand on, one metre a cell, seen from above by rays: a cell is open
// when the first thing under the sky there is the road, a pavement or a lawn, and a car fits
// when every cell within a metre of its own is open too.
class DrivableMap {
  public:
    static constexpr float kCell = 1.0f;
    static constexpr float kWest = -230.0f, kEast = 380.0f, kSouth = -260.0f, kNorth = 320.0f;
    static constexpr float kHighestGround = 0.5f;  // a kerb, not a wall

    explicit DrivableMap(PhysicsWorld& physics)
        : width_(static_cast<int>((kEast - kWest) / kCell)),
          depth_(static_cast<int>((kNorth - kSouth) / kCell)),
          open_(width_ * depth_, false) {
        for (int i = 0; i < width_; ++i)
            for (int k = 0; k < depth_; ++k) {
                RaycastHit hit;
                Vec3 sky{kWest + (i + 0.5f) * kCell, 100.0f, kSouth + (k + 0.5f) * kCell};
                open_[index(i, k)] =
                    !physics.raycast(sky, {0, -1, 0}, 200.0f, hit) || hit.point.y < kHighestGround;
            }
    }

    // Every cell a car standing at `from` can drive to.
    std::set<int> reachableFrom(Vec3 from) const {
        std::set<int> seen;
        std::deque<int> todo;
        const int first = cellOf(from);
        if (!fits(first)) return seen;
        seen.insert(first);
        todo.push_back(first);
        while (!todo.empty()) {
            const int c = todo.front();
            todo.pop_front();
            const int i = c / depth_, k = c % depth_;
            for (auto [di, dk] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int ni = i + di, nk = k + dk;
                if (ni < 0 || nk < 0 || ni >= width_ || nk >= depth_) continue;
                const int n = index(ni, nk);
                if (fits(n) && seen.insert(n).second) todo.push_back(n);
            }
        }
        return seen;
    }

    int cellOf(Vec3 p) const {
        return index(static_cast<int>((p.x - kWest) / kCell),
                     static_cast<int>((p.z - kSouth) / kCell));
    }
    bool fits(int c) const {
        const int i = c / depth_, k = c % depth_;
        for (int di = -1; di <= 1; ++di)
            for (int dk = -1; dk <= 1; ++dk) {
                const int ni = i + di, nk = k + dk;
                if (ni < 0 || nk < 0 || ni >= width_ || nk >= depth_ || !open_[index(ni, nk)])
                    return false;
            }
        return true;
    }

  private:
    int index(int i, int k) const { return i * depth_ + k; }
    int width_, depth_;
    std::vector<bool> open_;
};

class CityLevelTest : public LevelFixture {
  protected:
    CityLevelTest() {
        registerCity(world);
        world.keys().setInt("CityTrack", 1);
        world.keys().setInt("City", 1);
    }
    LevelCityScript& mission() { return *world.scene().findComponent<LevelCityScript>(); }
};

TEST_F(CityLevelTest, IsSceneThreeAndStartsTheCarOnTheAvenue) {
    EXPECT_TRUE(world.scenes().load(3));
    world.frame(kStep);
    EXPECT_EQ(world.scene().name(), kCityScene);
    run(1.0f);
    GameObject* car = world.scene().findWithTag("Player");
    ASSERT_NE(car, nullptr);
    EXPECT_NEAR(car->transform().position().x, -0.72f, 0.05f);
    EXPECT_NEAR(car->transform().position().z, -12.53f, 0.1f);
    EXPECT_NEAR(car->transform().position().y, 0.0f, 0.2f) << "on its wheels on the road";
    EXPECT_EQ(world.time().targetFrameRate, 80);
    // The pause menu sets time running when the level starts; the mission may freeze it after.
    const auto& all = world.scene().components();
    auto place = [&](auto* c) { return std::find(all.begin(), all.end(), c) - all.begin(); };
    EXPECT_LT(place(world.scene().findComponent<PauseGame>()),
              place(world.scene().findComponent<LevelCityScript>()));
}

// A car left with its tail against a building, as after a crash: the chase camera comes in
// front of the wall instead of showing the car from inside the building, and goes back out
// behind the car as it drives away.
TEST_F(CityLevelTest, BackedAgainstAWallTheChaseCameraStaysOnTheCarsSideOfIt) {
    load(kCityScene);
    PhysicsWorld& physics = world.service<PhysicsWorld>();
    const Vec3 start = car->transform().position();
    RaycastHit wall;
    ASSERT_TRUE(physics.raycast(start + Vec3{0, 3, 0}, {1, 0, 0}, 60.0f, wall, body));
    ASSERT_LT(wall.normal.x, -0.9f) << "a wall facing the avenue, hit " << wall.object->name();
    body->teleport({wall.point.x - 2.7f, 0.3f, start.z}, Quat::lookRotation({-1, 0, 0}));
    body->setVelocity({});
    run(3.0f);
    const GameObject& eye = object("Camera1");
    auto lineToEye = [&] {
        return eye.transform().position() - (car->transform().position() + Vec3{0, 1, 0});
    };
    RaycastHit between;
    const Vec3 line = lineToEye();
    EXPECT_FALSE(physics.raycast(car->transform().position() + Vec3{0, 1, 0}, line,
                                 line.magnitude(), between, body))
        << "the camera looks at the car through " << (between.object ? between.object->name() : "");
    EXPECT_LT(eye.transform().position().x, wall.point.x) << "in front of the wall";

    holdGas();
    run(3.0f);
    releaseGas();
    run(2.0f);
    EXPECT_GT(lineToEye().magnitude(), 6.0f) << "back out at its place behind the car";
}

TEST_F(CityLevelTest, EveryHidingPlaceCanBeDrivenToFromTheStart) {
    load(kCityScene);
    body->teleport({2000.0f, 0.0f, 2000.0f}, Quat::identity());  // out of the rays' way
    world.frame(kStep);
    DrivableMap map(*world.findService<PhysicsWorld>());
    std::set<int> reachable = map.reachableFrom(citylayout::kStart);
    ASSERT_GT(reachable.size(), 100000u) << "the streets and more";
    const std::vector<GameObject*>& places = mission().Find;
    ASSERT_GE(places.size(), 20u);
    for (GameObject* place : places) {
        Vec3 at = place->transform().position();
        EXPECT_TRUE(reachable.count(map.cellOf(at)))
            << place->name() << " at " << at.x << ", " << at.z << " cannot be reached";
    }
    const Vec3 offices = citylayout::blockCorner(1, 2) + Vec3{41.0f, 0.0f, 19.0f};
    EXPECT_FALSE(reachable.count(map.cellOf(offices))) << "not through an office building";
    EXPECT_TRUE(reachable.count(map.cellOf(citylayout::kCircuitStart)))
        << "the track race's circuit is open to the city";
}

// The balls are not on the street: each lies well inside its block, where a player has to
// leave the road and look for it.
TEST_F(CityLevelTest, HidingPlacesLieInsideTheBlocksAwayFromTheRoads) {
    load(kCityScene);
    for (GameObject* place : mission().Find) {
        Vec3 at = place->transform().position();
        float nearest = 1e9f;
        for (float x : citylayout::kAvenueX) nearest = std::min(nearest, std::abs(at.x - x));
        for (float z : citylayout::kStreetZ) nearest = std::min(nearest, std::abs(at.z - z));
        EXPECT_GT(nearest, citylayout::kRoadWidth / 2 + citylayout::kPavementWidth + 3.0f)
            << place->name();
    }
}

// The race circuit's own barriers stand there, and nothing else.
TEST_F(CityLevelTest, NothingOfTheCityStandsOnTheTrackRacesGround) {
    load(kCityScene);
    body->teleport({2000.0f, 0.0f, 2000.0f}, Quat::identity());
    world.frame(kStep);
    PhysicsWorld& physics = *world.findService<PhysicsWorld>();
    for (float x = -400.0f; x < citylayout::kCircuitEdgeX; x += 5.0f)
        for (float z = -300.0f; z <= 300.0f; z += 5.0f) {
            RaycastHit hit;
            ASSERT_TRUE(physics.raycast({x, 50.0f, z}, {0, -1, 0}, 100.0f, hit));
            const GameObject* parent = hit.object ? hit.object->parent() : nullptr;
            if (parent && parent->name() == "Barriers") continue;
            ASSERT_NEAR(hit.point.y, 0.0f, 0.01f) << "something stands at " << x << ", " << z;
        }
}

TEST_F(CityLevelTest, TheSpeedLimitSignReadsInThePlayersUnits) {
    for (int metrics : {0, 1}) {
        world.keys().setInt("Metrics", metrics);
        load(kCityScene);
        const std::string limit = metrics ? "50" : "80";
        EXPECT_EQ(world.scene().find("SpeedLimit")->getComponent<TextMesh>()->text, limit);
        EXPECT_EQ(mission().SpeedOverTxt->text, limit);
    }
}

// The mission's lines and the pause key find room on every screen shape the driving screen is
// laid out for, clear of the dashboard, the controls and the car's switches.
TEST_F(CityLevelTest, TheMissionLinesCoverNoOtherWidgetOnAnyScreen) {
    auto overlap = [](const Rect& a, const Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
               b.y < a.y + a.height;
    };
    world.keys().setInt("City", 2);
    for (Vec2 size : {Vec2{1280, 720}, Vec2{1920, 1080}, Vec2{1280, 960}, Vec2{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)));
        world.service<Screen>().setSize(int(size.x), int(size.y));
        load(kCityScene);
        mission().SpeedOver->setActive(true);  // as it shows while speeding
        // The panels of the screen: fixed-size widgets on a canvas or on a full-screen layout.
        std::vector<GameObject*> panels;
        std::function<void(GameObject&)> collect = [&](GameObject& parent) {
            for (GameObject* child : parent.children()) {
                auto* rect = child->getComponent<RectTransform>();
                if (!rect || !child->activeInHierarchy()) continue;
                if (rect->anchorMin == rect->anchorMax) {
                    panels.push_back(child);
                } else {
                    collect(*child);
                }
            }
        };
        for (Component* c : world.scene().components())
            if (auto* canvas = dynamic_cast<Canvas*>(c); canvas && canvas->isActiveAndEnabled())
                collect(canvas->gameObject());
        ASSERT_GT(panels.size(), 20u);
        const Rect screen{0, 0, size.x, size.y};
        for (const char* name : {"Status", "SpeedOver", "Message", "PauseButton"}) {
            GameObject& mine = object(name);
            const Rect a = UiLayout::frameOf(mine)->rect;
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.x + a.width <= screen.width) << name;
            for (GameObject* other : panels) {
                if (other == &mine) continue;
                EXPECT_FALSE(overlap(a, UiLayout::frameOf(*other)->rect))
                    << name << " covers " << other->name();
            }
        }
    }
}

}  // namespace
