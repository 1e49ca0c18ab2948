/*
 * Holds the Bullet world and the lists that tie engine components to it. Registration fills the
 * queues, flush empties them, and step flushes before it simulates. Bodies, colliders and wheels
 * are borrowed pointers that must be removed before their components die, while vehicles are owned
 * here.
 */
#pragma once

// Everything a PhysicsWorld holds. Internal to the physics module.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/ContactEvents.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/StaticGeometry.h"
#include "engine/physics/TriggerVolumes.h"
#include "engine/physics/VehiclePhysics.h"

namespace engine {

class Collider;
class PhysicsWorld;
class RigidBody;
class WheelCollider;
class World;

struct PhysicsState {
    PhysicsState(World& world, PhysicsWorld& owner);
    ~PhysicsState();

    void flush();
    void step(float dt);
    void dropAll();

    void addBody(RigidBody& body);
    void removeBody(RigidBody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void addWheel(WheelCollider& wheel);
    void removeWheel(WheelCollider& wheel);
    void markDirty(RigidBody& body);

    World& world;
    PhysicsWorld& owner;
    // Declaration order counts: dynamics is built from the four members before it and, declared
    // after them, is destroyed first.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};
    // Built on dynamics, so these come after it and are destroyed before it.
    StaticGeometry statics{dynamics};
    TriggerVolumes triggers{dynamics};
    ContactEvents events;
    btVector3 gravity{0.0f, -9.81f, 0.0f};

  private:
    // Starts at 1 because id 0 in a PhysicsEntity means gone.
    uint32_t nextId_ = 1;
    std::vector<RigidBody*> bodies_;  // by id
    std::vector<Collider*> colliders_;
    std::vector<Collider*> unplaced_;  // colliders to place at the next flush
    std::vector<WheelCollider*> wheels_;
    std::vector<WheelCollider*> unmounted_;  // wheels to attach at the next flush
    // Held by pointer so that the raw pointers in unbalanced_ and in each body's Impl stay valid
    // when the vector grows.
    std::vector<std::unique_ptr<VehiclePhysics>> vehicles_;
    std::vector<VehiclePhysics*> unbalanced_;  // vehicles whose sprung masses are stale

    static bool byId(const Collider* a, const Collider* b);
    void placeCollider(Collider& collider);
    void unplaceCollider(Collider& collider);
    void buildBody(RigidBody& body);
    void buildBodyShape(RigidBody& body);
    void setBodyKind(RigidBody& body);
    void placeBodyAtObject(RigidBody::Impl& body, Vec3 position, Quat rotation);
    void mountWheel(WheelCollider& wheel);
    void unmountWheel(WheelCollider& wheel);
    void rebalance(VehiclePhysics& vehicle);
    void keepAwakeIfCar(RigidBody::Impl& d);
    void claimSubtree(RigidBody& body);

    int substepsFor(float dt) const;
    void followMovedBodies();
    void prepareBodies();
    void applyBodyForces(float h, int substep, int substeps);
    void writeBackBodies();
};

}  // namespace engine
