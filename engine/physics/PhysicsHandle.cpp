/*
 * Maps a Bullet collision object and a child shape index back to engine objects. handleOf reads
 * the handle from the user pointer; entity finds the collider through childCollider, then chooses
 * whose id and object stand for that side.
 */
#include "engine/physics/PhysicsHandle.h"

#include <btBulletCollisionCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider* PhysicsHandle::childCollider(int childIndex) const {
    if (collider) return collider;
    if (!children || childIndex < 0 || static_cast<size_t>(childIndex) >= children->size())
        return nullptr;
    return (*children)[childIndex];
}

PhysicsEntity PhysicsHandle::entity(int childIndex) const {
    PhysicsEntity e;
    e.collider = childCollider(childIndex);
    if (body) {
        // The body comes before its collider, so hits on different children of one compound report
        // the same id.
        e.id = bodyId;
        e.body = body;
        e.object = &body->gameObject();
    } else if (e.collider) {
        e.id = e.collider->id_;
        e.object = &e.collider->gameObject();
    }
    return e;
}

void addStill(btCollisionWorld& world, btCollisionObject& object, int group, int mask) {
    object.forceActivationState(ISLAND_SLEEPING);
    world.addCollisionObject(&object, group, mask);
}

const PhysicsHandle* handleOf(const btCollisionObject& object) {
    return static_cast<const PhysicsHandle*>(object.getUserPointer());
}

}  // namespace engine
