// One physics step of the test ground with 1 and 6 game cars, each driven from its seat
// every step: drive model, wheel effects and physics together.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "scenes/levels/TestGround.h"
#include "scenes/prefabs/CarBuilder.h"
#include "vehicle/CarDriver.h"

namespace {

constexpr float kCruiseSpeed = 25.0f;  // m/s, held by cruise control
constexpr float kSteering = 0.2f;      // the cars circle, so they stay on the ground
constexpr float kCarSpacing = 150.0f;  // apart enough that the circles never meet

// Holds a little gas and steering, as a player cruising round a bend.
class Cruiser : public CarDriver {
  public:
    void start() override { takeSeat(); }
    bool drive(DriveInput& input) override {
        input.steering = kSteering;
        input.accel = input.footbrake = 0.3f;
        return true;
    }
};

void BM_DriveStep(benchmark::State& state) {
    engine::World world;
    world.log().setEcho(false);
    engine::PhysicsWorld::install(world);
    const int cars = static_cast<int>(state.range(0));
    world.scenes().registerScene(engine::SceneLoader::kNoIndex, "bench", [cars](engine::Scene& s) {
        buildTestGroundLayout(s);
        for (int i = 0; i < cars; ++i) {
            CarSpawn spawn;
            spawn.car = i % 6;
            spawn.ai = i > 0;
            spawn.position = {kCarSpacing * (i - cars / 2), 0.0f, 0.0f};
            engine::GameObject& car = buildCar(s, spawn);
            car.addComponent<Cruiser>();
        }
    });
    world.keys().setInt("Drive", 1);
    world.keys().setInt("CruiseC", 1);
    world.keys().setFloat("CruiseCSpeed", kCruiseSpeed);
    world.scenes().load("bench");
    world.runSeconds(3.0f);  // start, settle and reach the cruise speed
    for (auto _ : state) world.frame(engine::Time::kFixedStep);
    state.SetLabel(std::to_string(cars) + (cars == 1 ? " car" : " cars"));
}

}  // namespace

BENCHMARK(BM_DriveStep)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);
