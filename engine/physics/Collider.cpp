/*
 * Registers a collider with its physics world while it is enabled, and finds the body it moves
 * with by walking up the hierarchy.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider::~Collider() {
    if (physics_) physics_->removeCollider(*this);
}

RigidBody* Collider::attachedRigidbody() const {
    // The search starts at the collider's own object; a disabled body is passed over in favour of
    // one higher up.
    for (const GameObject* o = &gameObject(); o; o = o->parent())
        if (RigidBody* body = o->getComponent<RigidBody>(); body && body->isActiveAndEnabled())
            return body;
    return nullptr;
}

void Collider::onEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::of(*this)) physics->addCollider(*this);
}

void Collider::onDisable() {
    if (physics_) physics_->removeCollider(*this);
}

}  // namespace engine
