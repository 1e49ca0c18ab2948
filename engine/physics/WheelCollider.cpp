/*
 * Turns slip into tyre grip and reports a wheel's pose, ground contact and speed from simulation
 * state that these methods read but never change. Enabling looks up the physics world and
 * registers the wheel there; disabling and destruction both take it out while physics_ is set.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

float FrictionCurve::evaluate(float slip) const {
    float s = std::fabs(slip);
    float value;
    // With the default forward curve, slip 0.2 gives t = 0.5 and 1 × 0.5 × 1.5 = 0.75. A zero
    // extremumSlip must skip this branch, which would divide by it.
    if (s <= extremumSlip && extremumSlip > 0.0f) {
        // Rises steeply and levels off at the extremum.
        float t = s / extremumSlip;
        value = extremumValue * t * (2.0f - t);
    } else if (s < asymptoteSlip) {
        // Eases from the extremum down to the asymptote.
        float t = (s - extremumSlip) / (asymptoteSlip - extremumSlip);
        // Smoothstep is flat at both ends, so the pieces join without a kink; default slip 0.6
        // gives 0.75.
        value = extremumValue + (asymptoteValue - extremumValue) * t * t * (3.0f - 2.0f * t);
    } else {
        value = asymptoteValue;
    }
    return value * stiffness;
}

void WheelCollider::onEnable() {
    if (PhysicsWorld* physics = PhysicsWorld::of(*this)) physics->addWheel(*this);
}

void WheelCollider::start() {
    // The body and its wheels are all enabled by now: settle the sprung masses at once.
    if (physics_) physics_->flush();
}

void WheelCollider::onDisable() {
    if (physics_) physics_->removeWheel(*this);
}

WheelCollider::~WheelCollider() {
    // VehiclePhysics holds raw pointers to its wheels, so one destroyed while registered must
    // leave.
    if (physics_) physics_->removeWheel(*this);
}

Vec3 WheelCollider::suspensionUp() const {
    return body_ ? body_->transform().up() : transform().up();
}

void WheelCollider::getWorldPose(Vec3& position, Quat& rotation) const {
    position = transform().position() - suspensionUp() * (suspensionDistance - compression_);
    rotation = transform().rotation() * Quat::angleAxis(steerAngle, Vec3::up()) *
               Quat::angleAxis(spinAngle_, Vec3::right());
}

bool WheelCollider::getGroundHit(WheelHit& hit) const {
    if (!grounded_) {
        hit = WheelHit{};
        return false;
    }
    hit = hit_;
    return true;
}

float WheelCollider::rpm() const {
    constexpr float kRadPerSecToRpm = 60.0f / (2.0f * 3.14159265358979f);
    return angularVelocity_ * kRadPerSecToRpm;
}

}  // namespace engine
