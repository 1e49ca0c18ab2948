#pragma once

// What a Bullet collision object stands for, kept in its user pointer. Internal.

#include <cstdint>
#include <vector>

class btCollisionObject;
class btCollisionWorld;

namespace engine {

class Collider;
class GameObject;
class RigidBody;

// One side of a contact or a ray hit.
struct PhysicsEntity {
    uint32_t id = 0;  // registration order of the body or collider; 0 when gone
    GameObject* object = nullptr;
    Collider* collider = nullptr;
    RigidBody* body = nullptr;
};

struct PhysicsHandle {
    RigidBody* body = nullptr;     // a rigid body's compound
    Collider* collider = nullptr;  // a single static shape or a trigger
    uint32_t bodyId = 0;
    // The collider of each compound child (bodies and static areas); nullptr once removed.
    const std::vector<Collider*>* children = nullptr;

    // The entity of a child shape (childIndex from Bullet, -1 when not a compound child).
    PhysicsEntity entity(int childIndex) const;
    Collider* childCollider(int childIndex) const;
};

// Adds an object that never moves by itself: it sleeps, so Bullet skips it when refreshing
// bounds each step.
void addStill(btCollisionWorld& world, btCollisionObject& object, int group, int mask);

// The handle of a Bullet object, or nullptr for objects the physics module did not make.
const PhysicsHandle* handleOf(const btCollisionObject& object);

}  // namespace engine

namespace engine {

// Collision filter groups: triggers and static scenery never pair, kinematic bodies skip scenery.
constexpr int kBodyGroup = 1;
constexpr int kStaticGroup = 2;
constexpr int kTriggerGroup = 16;
constexpr int kDynamicMask = kBodyGroup | kStaticGroup | kTriggerGroup;
constexpr int kKinematicMask = kBodyGroup | kTriggerGroup;
constexpr int kStaticMask = kBodyGroup;
constexpr int kTriggerMask = kBodyGroup;

}  // namespace engine
