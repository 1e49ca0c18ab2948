#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// Where and as whom a car enters a scene.
struct CarSpawn {
    int car = 0;      // catalogue index
    bool ai = false;  // a computer opponent: tag "AIcar", no catalogue, gearbox or dashboard
    engine::Vec3 position;
    float yaw = 0.0f;  // degrees, 0 looks along +Z
};

// Builds a drivable car from its set-up: rigid body and body collider, four wheels with
// their effects, four visible wheels, the exhaust flame, its sounds, the drive model and its
// DriverSeat, and for the player's spawn the PlayerCar. Returns the car's root object (tag
// "Player" or "AIcar") so that callers can dress it. Nobody drives it yet: add a CarDriver
// to the returned object (CarUserControl, DragStart, a computer driver), which takes the seat
// when the scene starts, or seat one with getComponent<DriverSeat>()->setDriver.
//
// Children: "Wheel0" to "Wheel3" (front left, front right, rear left, rear right), the
// visible wheels "WheelMesh0" to "WheelMesh3", "ExhaustFire" (hidden), and the sound objects
// "Pops", "NeutralRev" and "EngineSound".
engine::GameObject& buildCar(engine::Scene& scene, const CarSpawn& spawn);
