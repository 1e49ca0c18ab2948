// The track race in the city (scene 3), under way: the laps confirmed, the countdown over, the
// three opponents on their computer drivers and the player's car driven round by the same
// driver from its seat, so every car drives. One physics step of the world (Bullet, the four
// cars' wheels, the triggers), and one whole headless frame (the loop, every component's step
// and frame work, the drivers, the drive models, the mission, the interface's routing).

#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/ui/InputField.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "missions/LevelCityScript.h"
#include "scenes/levels/CircuitTestTrack.h"
#include "scenes/levels/CityLevel.h"
#include "vehicle/CircuitDriver.h"
#include "vehicle/DriverSeat.h"
#include "vehicle/WaypointCircuit.h"

namespace {

constexpr float kPastGo = 8.0f;  // s after the laps are confirmed: the pack is racing

struct RaceUnderWay {
    RaceUnderWay() {
        world.log().setEcho(false);
        physics = &engine::PhysicsWorld::install(world);
        engine::UiEvents::install(world);
        registerCity(world);
        world.keys().setInt("CityTrack", 2);
        world.keys().setInt("OpCar", 2);
        world.keys().setInt("StageFirst", 1);  // past the first stage's tutorial, which pauses
        world.scenes().load(kCityScene);
        world.runFrames(2);
        engine::Scene& scene = world.scene();
        auto& mission = *scene.findComponent<LevelCityScript>();
        mission.LapsInput->setText("99");  // a race that lasts as long as the measuring
        mission.RaceSet();
        engine::GameObject& car = *scene.findWithTag("Player");
        auto& autopilot = car.addComponent<CircuitDriver>();
        autopilot.circuit = scene.findComponent<WaypointCircuit>();
        autopilot.seatsItself = false;
        autopilot.waitForRaceStart = false;
        car.getComponent<DriverSeat>()->setDriver(&autopilot);
        world.runSeconds(kPastGo);
    }
    // A frozen level (a panel open, the race over) would be measured as a cheap frame.
    bool racing() {
        return world.time().timeScale == 1.0f && world.keys().getInt("RaceStart") == 1;
    }
    engine::World world;
    engine::PhysicsWorld* physics = nullptr;
};

void BM_TrackRacePhysicsStep(benchmark::State& state) {
    RaceUnderWay race;
    if (!race.racing()) state.SkipWithError("the race is not under way");
    for (auto _ : state) race.physics->physicsStep(race.world, engine::Time::kFixedStep);
}

void BM_TrackRaceFrame(benchmark::State& state) {
    RaceUnderWay race;
    if (!race.racing()) state.SkipWithError("the race is not under way");
    for (auto _ : state) race.world.frame(engine::Time::kFixedStep);
    if (!race.racing()) state.SkipWithError("the race stopped while it was measured");
}

// The same four cars on the circuit alone, without the city round it.
void BM_CircuitAloneFrame(benchmark::State& state) {
    engine::World world;
    world.log().setEcho(false);
    engine::PhysicsWorld::install(world);
    engine::UiEvents::install(world);
    registerCircuitTestTrack(world);
    world.scenes().load(kCircuitAutopilotScene);
    world.runSeconds(kPastGo);
    for (auto _ : state) world.frame(engine::Time::kFixedStep);
}

}  // namespace

BENCHMARK(BM_TrackRacePhysicsStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_TrackRaceFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_CircuitAloneFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
