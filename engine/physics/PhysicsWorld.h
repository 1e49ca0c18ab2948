#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace engine {

class Collider;
class GameObject;
class RigidBody;
class WheelCollider;
struct PhysicsState;

struct RaycastHit {
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;
    GameObject* object = nullptr;  // the object of the collider that was hit
    Collider* collider = nullptr;
};

// The simulation: rigid bodies, colliders, triggers and wheels on Bullet. It advances once
// per physics step of the world loop, by exactly that step, so time scale 0 freezes it.
// After a step it moves the objects of dynamic bodies, then delivers trigger enter and exit
// and collision enter events to both objects, sorted by the colliders' and bodies'
// registration order. The object that takes part in an event is the body's object for a
// collider on a rigid body, the collider's own object otherwise. Triggers see rigid bodies,
// not static scenery or other triggers.
class PhysicsWorld : public WorldSystem {
  public:
    // Adds a physics world to the world, as a service and as a loop system.
    static PhysicsWorld& install(World& world);
    // The physics world of a component's world; logs and returns nullptr when none is installed.
    static PhysicsWorld* of(const Component& component);

    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    Vec3 gravity() const;
    void setGravity(Vec3 gravity);

    // Closest collider along the ray, triggers excluded. direction need not be normalised.
    // The colliders of ignored, if given, are passed through (a camera looking past its car).
    bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                 const RigidBody* ignored = nullptr);
    // The same, seeing only what the simulation does not move: scenery and kinematic bodies.
    // Cars and everything else with a dynamic body are passed through.
    bool raycastScenery(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit);

    void physicsStep(World& world, float dt) override;
    void sceneUnloading(World& world) override;

    // Used by the physics components when they are enabled, disabled or changed.
    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    void bodyChanged(RigidBody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addWheel(WheelCollider& wheel);
    void removeWheel(WheelCollider& wheel);
    // Builds what was added or changed since the last step (done before each step and ray).
    void flush();

  private:
    bool castRay(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                 const RigidBody* ignored, bool sceneryOnly);

    std::unique_ptr<PhysicsState> state_;
};

}  // namespace engine
