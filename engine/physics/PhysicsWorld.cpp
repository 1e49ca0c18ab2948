/*
 * Routes the world loop's calls and the physics components' registrations to PhysicsState, which
 * does the simulating, and answers ray queries. Both public ray calls meet in castRay, which first
 * flushes pending changes so that a ray sees what was just added or changed, then turns Bullet's
 * hit back into a collider and its object.
 */
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/RigidBodyImpl.h"
#include "engine/physics/SolidRayCallback.h"

namespace engine {

namespace {
constexpr float kLongestRay = 1.0e5f;  // m; longer rays, infinite ones included, stop here
}

PhysicsWorld& PhysicsWorld::install(World& world) {
    return world.addService(std::make_unique<PhysicsWorld>(world));
}

PhysicsWorld* PhysicsWorld::of(const Component& component) {
    if (auto* physics = component.world().findService<PhysicsWorld>()) return physics;
    component.log().error("No physics world: '" + component.gameObject().name() +
                          "' is not simulated");
    return nullptr;
}

// PhysicsState gets *this while state_ is still unset, so its constructor must not call back into
// this object.
PhysicsWorld::PhysicsWorld(World& world) : state_(std::make_unique<PhysicsState>(world, *this)) {}

// Defined here because the header only declares PhysicsState, and unique_ptr needs the full type
// to delete it.
PhysicsWorld::~PhysicsWorld() = default;

Vec3 PhysicsWorld::gravity() const {
    return toVec(state_->gravity);
}

void PhysicsWorld::setGravity(Vec3 gravity) {
    // gravity() reads this value while Bullet keeps its own, so both must change together.
    state_->gravity = toBt(gravity);
    state_->dynamics.setGravity(state_->gravity);
}

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                           const RigidBody* ignored) {
    return castRay(origin, direction, maxDistance, hit, ignored, false);
}

bool PhysicsWorld::raycastScenery(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit) {
    return castRay(origin, direction, maxDistance, hit, nullptr, true);
}

bool PhysicsWorld::castRay(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                           const RigidBody* ignored, bool sceneryOnly) {
    Vec3 dir = direction.normalized();
    // The negated comparison also turns away a NaN distance. On any false return hit is left
    // untouched.
    if (dir == Vec3::zero() || !(maxDistance > 0.0f)) return false;
    // An infinite length times a zero component of dir would give a NaN end point.
    float length = std::min(maxDistance, kLongestRay);
    flush();
    btVector3 from = toBt(origin), to = toBt(origin + dir * length);
    // Looked up after flush(), which may build the body; if there is none yet, nothing is skipped.
    const btCollisionObject* skip =
        ignored && ignored->impl_ && ignored->impl_->body ? ignored->impl_->body.get() : nullptr;
    SolidRayCallback ray(
        from, to, skip,
        sceneryOnly ? SolidRayCallback::Sees::WhatStaysStill : SolidRayCallback::Sees::Everything);
    state_->dynamics.rayTest(from, to, ray);
    if (!ray.hasHit()) return false;
    hit.point = toVec(ray.m_hitPointWorld);
    hit.normal = toVec(ray.m_hitNormalWorld.safeNormalize());
    // The fraction counts along the shortened ray: an infinite ray hit at 0.002 gives 200 m.
    hit.distance = ray.m_closestHitFraction * length;
    hit.collider = nullptr;
    hit.object = nullptr;
    if (const PhysicsHandle* handle = handleOf(*ray.m_collisionObject)) {
        hit.collider = handle->childCollider(ray.childIndex);
        // With no collider to name, the object comes from the handle itself, so callers must
        // expect a null collider on a hit.
        hit.object = hit.collider ? &hit.collider->gameObject() : handle->entity(-1).object;
    }
    return true;
}

void PhysicsWorld::physicsStep(World&, float dt) {
    state_->step(dt);
}

void PhysicsWorld::sceneUnloading(World&) {
    state_->dropAll();
}

void PhysicsWorld::addBody(RigidBody& body) {
    state_->addBody(body);
}
void PhysicsWorld::removeBody(RigidBody& body) {
    state_->removeBody(body);
}
void PhysicsWorld::bodyChanged(RigidBody& body) {
    // Only marks the body; the rebuild waits for flush().
    state_->markDirty(body);
}
void PhysicsWorld::addCollider(Collider& collider) {
    state_->addCollider(collider);
}
void PhysicsWorld::removeCollider(Collider& collider) {
    state_->removeCollider(collider);
}
void PhysicsWorld::addWheel(WheelCollider& wheel) {
    state_->addWheel(wheel);
}
void PhysicsWorld::removeWheel(WheelCollider& wheel) {
    state_->removeWheel(wheel);
}
void PhysicsWorld::flush() {
    state_->flush();
}

}  // namespace engine
