// One whole headless frame of the city (scene 3) in hide and seek 2: the player's car on the
// gas pedal with every vehicle component, the dashboard, trip computer, minimap and cameras,
// the day-night cycle with its street lamps, the mission controller checking the speed limit,
// the ball triggers and Bullet with the city's solids. The car drives down the long avenue,
// starting again at its south end before it reaches the north end.

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "scenes/levels/CityLevel.h"

namespace {

constexpr engine::Vec3 kAvenueSouth{-0.72f, 0.05f, -225.0f};
constexpr float kAvenueNorth = 250.0f;

void BM_CityFrame(benchmark::State& state) {
    engine::World world;
    world.log().setEcho(false);
    engine::PhysicsWorld::install(world);
    engine::InputFeed& feed = engine::UiEvents::install(world).input().feed();
    registerCity(world);
    world.keys().setInt("CityTrack", 1);
    world.keys().setInt("City", 2);
    world.keys().setInt("StageFirst", 1);  // past the first stage's tutorial
    world.scenes().load(kCityScene);
    world.runFrames(2);
    engine::GameObject& car = *world.scene().findWithTag("Player");
    auto& body = *car.getComponent<engine::RigidBody>();
    body.teleport(kAvenueSouth, engine::Quat::identity());
    engine::GameObject& gas = *world.scene().find("GasPedal");
    feed.touchDown(0, gas.getComponent<engine::RectTransform>()->screenRect().center());
    world.runSeconds(2.0f);
    // A frozen level (a panel open, a mission over) would be measured as a cheap frame.
    if (world.time().timeScale != 1.0f) state.SkipWithError("the level is not running");
    for (auto _ : state) {
        world.frame(engine::Time::kFixedStep);
        if (car.transform().position().z > kAvenueNorth) {
            state.PauseTiming();
            body.teleport(kAvenueSouth, engine::Quat::identity());
            state.ResumeTiming();
        }
    }
    if (world.time().timeScale != 1.0f)
        state.SkipWithError("the level froze while it was measured");
}

}  // namespace

BENCHMARK(BM_CityFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
