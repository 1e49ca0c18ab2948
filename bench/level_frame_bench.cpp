// One headless frame of each driving level as the game runs it with --headless: the loop,
// physics, every component and the interface's touch and shortcut routing, without drawing.
// The test drive with its car standing; the exploration city and the mountain with the car
// driving up its start road at 36 km/h and put back at the start every 400 frames, the city in
// its mission (its road sensors and cameras live), the mountain driven free (its mission
// freezes the level after a minute).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

#include "LevelBench.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "scenes/levels/ExplorationCity.h"
#include "scenes/levels/OffRoadScene.h"
#include "scenes/levels/TestDrive.h"
#include "state/Keys.h"
#include "vehicle/CarDriver.h"
#include "vehicle/DriverSeat.h"

namespace {

constexpr int kSettleFrames = 150;  // the level starts and the car settles on its wheels
constexpr float kSpeed = 10.0f;     // m/s
constexpr int kFramesPerRun = 400;

LevelBench headless(const char* scene) {
    engine::LaunchOptions options;
    options.headless = true;
    options.scene = scene;
    return LevelBench(options);
}

void levelFrame(benchmark::State& state, const char* scene) {
    LevelBench level = headless(scene);
    if (!level.loaded()) {
        state.SkipWithError("no such level");
        return;
    }
    level.world().runFrames(kSettleFrames);
    for (auto _ : state) level.world().frame(engine::Time::kFixedStep);
}

// Holds the car on the line it started on, at kSpeed.
class StraightOn : public CarDriver {
  public:
    engine::Vec3 origin, heading;

    bool drive(DriveInput& input) override {
        const engine::Transform& t = gameObject().transform();
        const float along = dot(t.position() - origin, heading);
        const engine::Vec3 local = t.inverseTransformPoint(origin + heading * (along + 12.0f));
        input.steering = std::clamp(std::atan2(local.x, local.z) / 0.5f, -1.0f, 1.0f);
        const bool slow = world().keys().getFloat(keys::CarSpeed) < kSpeed;
        input.accel = input.footbrake = slow ? 0.6f : 0.0f;
        return true;
    }
};

void drivenFrame(benchmark::State& state, const char* scene, int city) {
    LevelBench level = headless(scene);
    if (!level.loaded()) {
        state.SkipWithError("no such level");
        return;
    }
    engine::World& world = level.world();
    world.keys().setInt(keys::City, city);
    world.runFrames(2);
    engine::GameObject& car = *world.scene().findWithTag("Player");
    auto& body = *car.getComponent<engine::RigidBody>();
    const engine::Vec3 start = car.transform().position();
    const engine::Quat facing = car.transform().rotation();
    auto& driver = car.addComponent<StraightOn>();
    driver.origin = start;
    driver.heading = car.transform().forward();
    car.getComponent<DriverSeat>()->setDriver(&driver);
    world.runFrames(kSettleFrames);
    int frames = 0;
    for (auto _ : state) {
        world.frame(engine::Time::kFixedStep);
        if (++frames % kFramesPerRun == 0) {
            state.PauseTiming();
            body.teleport(start, facing);
            state.ResumeTiming();
        }
    }
}

}  // namespace

BENCHMARK_CAPTURE(levelFrame, test_drive, kTestDriveScene)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(drivenFrame, exploration_city, kExplorationCity, 1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(drivenFrame, off_road, kOffRoadScene, 0)->Unit(benchmark::kMicrosecond);
