#pragma once

// The Bullet side of a RigidBody. Internal to the physics module.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/physics/BulletMath.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/RigidBody.h"

namespace engine {

class VehiclePhysics;

struct RigidBody::Impl {
    explicit Impl(RigidBody& owner);

    btRigidBody& rigid() { return *body; }
    // Bullet pose (origin at the centre of mass) of the object at this position and rotation.
    btTransform poseFor(Vec3 position, Quat rotation) const {
        btQuaternion q = toBt(rotation);
        return btTransform(q, toBt(position) + quatRotate(q, comOffset));
    }

    std::unique_ptr<btCompoundShape> compound;
    std::vector<std::unique_ptr<ColliderShape>> shapes;
    std::vector<Collider*> colliders;  // attached colliders, by id
    std::vector<Collider*> children;   // collider of each compound child
    std::unique_ptr<btRigidBody> body;
    PhysicsHandle handle;

    PhysicsWorld* physics = nullptr;  // set while registered
    uint32_t id = 0;
    bool inWorld = false;
    bool dirty = true;       // shape, mass or kind must be rebuilt
    bool customCom = false;  // centre of mass set by the game, not taken from the shapes
    float builtMass = 0.0f;
    bool builtKinematic = false;

    // Continuous forces and torques of the current step, world axes, about the centre of mass.
    btVector3 force{0, 0, 0};
    btVector3 torque{0, 0, 0};

    // Centre of mass relative to the object's origin, in the object's rotated frame (scaled).
    btVector3 comOffset{0, 0, 0};
    // Object pose when the physics last wrote it, to notice the game moving the object.
    Vec3 syncedPosition;
    Quat syncedRotation;
    // A kinematic body moves from here to its object's pose over the step.
    btTransform kinematicFrom = btTransform::getIdentity();
    btTransform kinematicTo = btTransform::getIdentity();
    bool jumped = false;  // teleported: a kinematic body does not sweep to its new pose

    VehiclePhysics* vehicle = nullptr;
};

}  // namespace engine
