/*
 * Lets game code drive a Bullet body that exists as long as the component, registered or not.
 * Velocities and impulses reach Bullet at once, while Force and Acceleration add to sums in Impl
 * that the world applies in each substep and clears after the step. Real mass and shape arrive
 * only when the world builds the body at a flush.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBodyImpl.h"

namespace engine {

RigidBody::Impl::Impl(RigidBody& owner) : compound(std::make_unique<btCompoundShape>()) {
    // Starts with zero mass and an empty compound, both replaced at the first build.
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, compound.get());
    body = std::make_unique<btRigidBody>(info);
    handle.body = &owner;
    handle.children = &children;
    // Bullet stores only this address. Impl sits behind a unique_ptr, so the address holds for the
    // body's whole life.
    body->setUserPointer(&handle);
}

RigidBody::RigidBody() : impl_(std::make_unique<Impl>(*this)) {}

RigidBody::~RigidBody() {
    // The pointer is null after onDisable or a scene unload, so the body is not removed twice.
    if (impl_->physics) impl_->physics->removeBody(*this);
}

void RigidBody::onEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::of(*this)) physics->addBody(*this);
}

void RigidBody::onDisable() {
    if (impl_->physics) impl_->physics->removeBody(*this);
}

Vec3 RigidBody::velocity() const {
    return toVec(impl_->body->getLinearVelocity());
}

void RigidBody::setVelocity(Vec3 v) {
    impl_->body->activate(true);  // whatever the game does to a body wakes it
    impl_->body->setLinearVelocity(toBt(v));
}

Vec3 RigidBody::angularVelocity() const {
    return toVec(impl_->body->getAngularVelocity());
}

void RigidBody::setAngularVelocity(Vec3 w) {
    impl_->body->activate(true);  // whatever the game does to a body wakes it
    impl_->body->setAngularVelocity(toBt(w));
}

void RigidBody::setCenterOfMass(Vec3 local) {
    centerOfMass_ = local;
    // From now on a rebuild keeps this point and no longer centres the mass on the colliders'
    // bounds. It is in unscaled local units: 0.5 on an axis scaled by 2 lies 1 m out.
    impl_->customCom = true;
    if (impl_->physics) impl_->physics->bodyChanged(*this);
}

Vec3 RigidBody::worldCenterOfMass() const {
    // Once built, the Bullet body's origin is the centre of mass; before that it is worked out
    // from the object's transform.
    if (impl_->inWorld) return toVec(impl_->body->getWorldTransform().getOrigin());
    return transform().transformPoint(centerOfMass_);
}

void RigidBody::addForce(Vec3 force, ForceMode mode) {
    impl_->body->activate(true);  // whatever the game does to a body wakes it
    btVector3 f = toBt(force);
    btRigidBody& b = *impl_->body;
    switch (mode) {
        case ForceMode::Force:
            impl_->force += f;
            break;
        case ForceMode::Acceleration:
            // Multiplied by mass here because Bullet divides the force by it again.
            impl_->force += f * mass;
            break;
        case ForceMode::Impulse:
            b.applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            // Zero inverse mass means the body is kinematic or not built yet, and its velocity is
            // left alone.
            if (b.getInvMass() > 0.0f) b.setLinearVelocity(b.getLinearVelocity() + f);
            break;
    }
}

void RigidBody::addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    impl_->body->activate(true);  // whatever the game does to a body wakes it
    btVector3 f = toBt(force);
    // Bullet expects the offset from the centre of mass in world axes, not the world point itself.
    btVector3 arm = toBt(worldPoint - worldCenterOfMass());
    btRigidBody& b = *impl_->body;
    switch (mode) {
        case ForceMode::Force:
            impl_->force += f;
            impl_->torque += arm.cross(f);
            break;
        case ForceMode::Acceleration:
            impl_->force += f * mass;
            impl_->torque += arm.cross(f * mass);
            break;
        case ForceMode::Impulse:
            b.applyImpulse(f, arm);
            break;
        case ForceMode::VelocityChange:
            // Scaled by mass, so the centre of mass gains exactly the given velocity, plus
            // whatever spin the arm causes.
            b.applyImpulse(f * mass, arm);
            break;
    }
}

void RigidBody::addTorque(Vec3 torque, ForceMode mode) {
    impl_->body->activate(true);
    btVector3 t = toBt(torque);
    btRigidBody& b = *impl_->body;
    // Torque that gives this angular acceleration: the world inertia tensor times it.
    auto inertiaTimes = [&b](const btVector3& accel) {
        const btMatrix3x3& basis = b.getWorldTransform().getBasis();
        btVector3 inv = b.getInvInertiaDiagLocal();
        // A vector times a matrix multiplies by the transpose, which for a rotation is the
        // inverse.
        btVector3 local = accel * basis;  // into body axes
        // Dividing by the inverse inertia multiplies by the inertia: 3 rad/s² with an inverse of
        // 0.5 needs a torque of 6. An axis with zero inverse cannot be turned and gets none.
        for (int i = 0; i < 3; ++i) local[i] = inv[i] > 0.0f ? local[i] / inv[i] : 0.0f;
        return basis * local;
    };
    switch (mode) {
        case ForceMode::Force:
            impl_->torque += t;
            break;
        case ForceMode::Acceleration:
            impl_->torque += inertiaTimes(t);
            break;
        case ForceMode::Impulse:
            b.applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            if (b.getInvMass() > 0.0f) b.setAngularVelocity(b.getAngularVelocity() + t);
            break;
    }
}

Vec3 RigidBody::pointVelocity(Vec3 worldPoint) const {
    btVector3 arm = toBt(worldPoint - worldCenterOfMass());
    // Adds the spin's share to the linear velocity: 2 rad/s about Y with an arm of 1 m along Z
    // adds 2 m/s along X.
    return toVec(impl_->body->getVelocityInLocalPoint(arm));
}

void RigidBody::teleport(Vec3 position, Quat rotation) {
    // The physics world notices the moved object before its next ray or step.
    transform().setPosition(position);
    transform().setRotation(rotation);
    // Makes a kinematic body appear at the new pose instead of sweeping to it. A dynamic body is
    // moved by followMovedBodies and keeps its velocity.
    impl_->jumped = true;
}

}  // namespace engine
