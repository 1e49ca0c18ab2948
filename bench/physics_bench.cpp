// One physics step with cars on flat ground, and in a city-like static world.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

using namespace engine;

namespace {

constexpr int kBuildings = 2000;
constexpr int kTriggers = 200;
constexpr float kCruise = 25.0f;  // m/s, 90 km/h along the streets

// Members initialise in declaration order, so world must stay above physics, whose initialiser
// installs into it.
struct Rig {
    Rig() : physics(PhysicsWorld::install(world)) { world.log().setEcho(false); }
    World world;
    PhysicsWorld& physics;
};

void addGround(Rig& rig) {
    rig.world.scene().createObject("Ground").addComponent<PlaneCollider>();
}

// Builds one car as a rigid body with a box shell and four child wheels, each with its own motor
// torque.
void addCar(Rig& rig, Vec3 at) {
    GameObject& car = rig.world.scene().createObject("Car");
    car.transform().setPosition(at);
    car.addComponent<RigidBody>().mass = 1500.0f;
    auto& shell = car.addComponent<BoxCollider>();
    shell.size = {1.8f, 0.6f, 4.2f};
    // The shell is 0.6 high and centred at 0.55, so it spans 0.25 to 0.85 above the car's origin,
    // clear of the wheel mounts at height 0.
    shell.center = {0, 0.55f, 0};
    const std::array<Vec3, 4> corners{Vec3{-0.8f, 0, 1.35f}, Vec3{0.8f, 0, 1.35f},
                                      Vec3{-0.8f, 0, -1.35f}, Vec3{0.8f, 0, -1.35f}};
    for (Vec3 c : corners) {
        GameObject& w = rig.world.scene().createObject("Wheel", &car);
        w.transform().setLocalPosition(c);
        // About what holds a steady cruise against rolling resistance.
        w.addComponent<WheelCollider>().motorTorque = 20.0f;
    }
}

// Buildings on a 2 km square, with trigger volumes spread among them; the cars drive along
// streets between them.
void addCity(Rig& rig) {
    Scene& scene = rig.world.scene();
    for (int i = 0; i < kBuildings; ++i) {
        GameObject& b = scene.createObject("Building" + std::to_string(i));
        // Rows of 45 with 45 m between centres: building 46 lands at x = -955, z = 65. The boxes
        // are 20 m wide, which leaves streets of 25 m.
        float x = -1000.0f + (i % 45) * 45.0f, z = 20.0f + (i / 45) * 45.0f;
        b.transform().setPosition({x, 10, z});
        b.addComponent<BoxCollider>().size = {20, 20, 20};
    }
    for (int i = 0; i < kTriggers; ++i) {
        GameObject& t = scene.createObject("Trigger" + std::to_string(i));
        // x starts midway between the first two building columns (-1000 and -955), and the 90 m
        // step keeps to every second street: trigger 21 stands at x = -887.5, z = 110.
        t.transform().setPosition({-977.5f + (i % 20) * 90.0f, 2, 20.0f + (i / 20) * 90.0f});
        auto& box = t.addComponent<BoxCollider>();
        box.size = {6, 4, 6};
        box.isTrigger = true;
    }
}

void stepBenchmark(benchmark::State& state, bool city) {
    Rig rig;
    addGround(rig);
    if (city) addCity(rig);
    int cars = static_cast<int>(state.range(0));
    // Same x start and step as the triggers, so each car drives along a street that holds them.
    for (int i = 0; i < cars; ++i) addCar(rig, {-977.5f + 90.0f * i, 0.6f, 0});
    rig.world.runFrames(50);  // settle on the springs
    // Speed is given only after settling, so the timed steps start with the cars already moving
    // along z. Ground, buildings and triggers have no RigidBody and are passed over.
    for (Component* c : rig.world.scene().components())
        if (auto* body = dynamic_cast<RigidBody*>(c)) body->setVelocity({0, 0, kCruise});
    // Calls the physics step itself instead of running whole frames, so the rest of the frame's
    // work stays out of the timing.
    for (auto _ : state) rig.physics.physicsStep(rig.world, Time::kFixedStep);
    state.SetLabel(std::to_string(cars) + (cars == 1 ? " car" : " cars"));
}

void BM_StepFlatGround(benchmark::State& state) {
    stepBenchmark(state, false);
}
void BM_StepCity(benchmark::State& state) {
    stepBenchmark(state, true);
}

}  // namespace

BENCHMARK(BM_StepFlatGround)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StepCity)->Arg(1)->Arg(6)->Unit(benchmark::kMicrosecond);
