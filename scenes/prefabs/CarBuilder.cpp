/*
 * Turns a CarSpawn into a tree of game objects with physics, sounds and a drive model. The spawn's
 * index is range-checked first, and the checked copy then picks the set-up, the mass and the
 * catalogue figures, so the later steps look them up without testing. Wheels, flame and sound
 * objects are made before CarController, which is then handed plain pointers to them. Its values
 * and pointers are filled in after it is added, so they must all be set before it starts.
 */
#include "scenes/prefabs/CarBuilder.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "scenes/content/GameSounds.h"
#include "scenes/tuning/CarSetups.h"
#include "state/Catalogue.h"
#include "vehicle/CarController.h"
#include "vehicle/CarEngineSound.h"
#include "vehicle/DriverSeat.h"
#include "vehicle/PlayerCar.h"
#include "vehicle/WheelEffects.h"

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kAITag = "AIcar";

// A child object for each sound lets the engine note's object carry its own component later.
engine::AudioSource& addSoundObject(engine::GameObject& car, const char* name, Sound sound) {
    return addSound(car.scene().createObject(name, &car), sound);
}

// The mass is looked up by index while the rest comes from body, so both must belong to the same
// car.
void setUpBody(engine::GameObject& car, int index, const BodySetup& body) {
    auto& rigidBody = car.addComponent<engine::RigidBody>();
    rigidBody.mass = carMass(index);
    rigidBody.drag = body.drag;
    rigidBody.angularDrag = body.angularDrag;
    auto& box = car.addComponent<engine::BoxCollider>();
    box.size = body.size;
    box.center = body.centre;
}

// Carries one wheel's pieces from their creation to the controller's arrays; it owns none of them.
struct WheelParts {
    engine::WheelCollider* collider;
    engine::GameObject* mesh;
    WheelEffects* effects;
};

WheelParts setUpWheel(engine::GameObject& car, const CarSetup& setup, int i) {
    engine::Scene& scene = car.scene();
    const std::string n = std::to_string(i);
    const WheelSetup& w = setup.wheels;
    const engine::Vec3 mount = wheelMount(setup, i);

    engine::GameObject& wheelObject = scene.createObject("Wheel" + n, &car);
    wheelObject.transform().setLocalPosition(mount);
    auto& wheel = wheelObject.addComponent<engine::WheelCollider>();
    wheel.radius = w.radius;
    wheel.mass = w.mass;
    wheel.suspensionDistance = w.suspensionDistance;
    wheel.suspensionSpring = w.spring;
    wheel.forceAppPointDistance = w.forceAppPointDistance;
    wheel.forwardFriction = w.forwardFriction;
    wheel.sidewaysFriction = w.sidewaysFriction;

    auto& effects = wheelObject.addComponent<WheelEffects>();
    effects.skidSound = &addSound(wheelObject, Sound::Skid);

    // The drive model moves the visible wheel onto the wheel's pose every step.
    engine::GameObject& mesh = scene.createObject("WheelMesh" + n, &car);
    // The mesh hangs from the car, not from the wheel object, so its position is in the car's
    // space. It starts at full suspension travel: a mount at y 0.5 with a travel of 0.2 puts it at
    // 0.3. buildCarModel finds this object by its name and adds the tyre to it, so the two
    // spellings must stay the same.
    mesh.transform().setLocalPosition(mount - engine::Vec3::up() * w.suspensionDistance);
    return {&wheel, &mesh, &effects};
}

// Needs an index that has passed checked(), because kCatalogue is indexed directly.
void setUpDriveModel(CarController& c, const CarSpawn& spawn, const CarSetup& setup) {
    const DriveSetup& d = setup.drive;
    c.AI = spawn.ai;
    c.CarPops = true;
    c.BackFire = true;
    c.CurrentCar = spawn.car;
    c.m_CarDriveType = d.driveType;
    c.m_CentreOfMassOffset = setup.body.centreOfMass;
    c.m_MaximumSteerAngle = d.maximumSteerAngle;
    c.m_SteerHelper = d.steerHelper;
    c.m_TractionControl = d.tractionControl;
    c.m_ReverseTorque = d.reverseTorque;
    c.m_SpeedType = d.speedType;
    c.NoOfGears = d.gears;
    c.m_RevRangeBoundary = d.revRangeBoundary;
    c.m_SlipLimit = d.slipLimit;
    c.m_BrakeTorque = d.brakeTorque;
    // The player's car loads power, downforce and top speed from the catalogue keys when it
    // starts; an opponent drives on its catalogue entry as its scene values.
    const CarSpec& figures = kCatalogue[spawn.car];
    c.m_FullTorqueOverAllWheels = figures.torque;
    c.m_Downforce = figures.downForce;
    c.m_Topspeed = figures.topSpeed;
}

}  // namespace

// A car index from outside the catalogue builds car 0, with a line in the log.
CarSpawn checked(engine::Scene& scene, CarSpawn spawn) {
    // The count itself is out of range: with ten cars, 9 passes and 10 becomes 0. Position, yaw
    // and the ai flag are kept.
    if (spawn.car < 0 || spawn.car >= kCarCount) {
        scene.world().log().error("No car " + std::to_string(spawn.car) +
                                  " in the catalogue; building car 0");
        spawn.car = 0;
    }
    return spawn;
}

engine::GameObject& buildCar(engine::Scene& scene, const CarSpawn& requested) {
    const CarSpawn spawn = checked(scene, requested);
    const CarSetup& setup = carSetup(spawn.car);
    // The opponent's name is "AICar" but its tag is "AIcar"; the capitals differ, so a search by
    // one spelling does not match the other.
    engine::GameObject& car = scene.createObject(spawn.ai ? "AICar" : "PlayerCar");
    car.setTag(spawn.ai ? kAITag : kPlayerTag);
    car.transform().setPosition(spawn.position);
    car.transform().setRotation(engine::Quat::euler(0.0f, spawn.yaw, 0.0f));
    setUpBody(car, spawn.car, setup.body);

    // The wheels come before the drive model so that they are attached when it starts.
    std::array<WheelParts, CarController::kWheelCount> wheels;
    for (int i = 0; i < CarController::kWheelCount; ++i) wheels[i] = setUpWheel(car, setup, i);

    engine::GameObject& fire = scene.createObject("ExhaustFire", &car);
    // Level with the underside of the body box and half its length behind the car's origin: a
    // centre y of 0.6 and a size of 1.0 high and 4.0 long give (0, 0.1, -2).
    fire.transform().setLocalPosition(
        {0.0f, setup.body.centre.y - setup.body.size.y / 2.0f, -setup.body.size.z / 2.0f});
    fire.setActive(false);
    engine::AudioSource& pops = addSoundObject(car, "Pops", Sound::ExhaustPop);
    engine::AudioSource& neutralRev = addSoundObject(car, "NeutralRev", Sound::FreeRev);
    engine::AudioSource& engineNote = addSoundObject(car, "EngineSound", Sound::Engine);

    // The player's car goes first: it loads the catalogue before the drive model starts and
    // works the gearbox before the seat drives, each step.
    if (!spawn.ai) car.addComponent<PlayerCar>();
    auto& controller = car.addComponent<CarController>();
    car.addComponent<DriverSeat>();
    setUpDriveModel(controller, spawn, setup);
    for (int i = 0; i < CarController::kWheelCount; ++i) {
        // One index across the three arrays keeps each collider with its own mesh and effects, in
        // the order of wheelMount.
        controller.m_WheelColliders[i] = wheels[i].collider;
        controller.m_WheelMeshes[i] = wheels[i].mesh;
        controller.m_WheelEffects[i] = wheels[i].effects;
    }
    controller.fire = &fire;
    controller.pops = &pops;
    controller.NeutralRev = &neutralRev;

    // Sits on the engine note's child object and comes last, since it needs both the controller
    // and the source.
    auto& sound = engineNote.gameObject().addComponent<CarEngineSound>();
    sound.car = &controller;
    sound.engineSound = &engineNote;
    return car;
}
