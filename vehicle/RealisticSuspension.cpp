/*
 * Each frame the wheels are gathered afresh from the object tree and tuned one by one from the
 * body's centre of mass, the load on the wheel and the current gravity. Without a body or physics
 * world, update changes nothing.
 */
#include "vehicle/RealisticSuspension.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"

void RealisticSuspension::start() {
    body_ = gameObject().getComponent<engine::RigidBody>();
    if (!body_) log().error("RealisticSuspension: no rigid body on " + gameObject().name());
    physics_ = engine::PhysicsWorld::of(*this);
}

void RealisticSuspension::collectWheels(const engine::GameObject& object) {
    for (engine::WheelCollider* wheel : object.getComponents<engine::WheelCollider>())
        wheels_.push_back(wheel);
    for (const engine::GameObject* child : object.children())
        if (child->activeSelf()) collectWheels(*child);
}

void RealisticSuspension::update() {
    if (!body_ || !physics_) return;
    const float gravity = physics_->gravity().magnitude();
    // The list is a member that collectWheels only appends to, so without clearing, wheels would
    // pile up every frame.
    wheels_.clear();
    collectWheels(gameObject());
    for (engine::WheelCollider* wheel : wheels_) tune(*wheel, *body_, gravity);
}

void RealisticSuspension::tune(engine::WheelCollider& wheel, const engine::RigidBody& body,
                               float gravity) const {
    const engine::Vec3 p = transform().inverseTransformPoint(wheel.transform().position());
    const engine::Vec3 c = body.centerOfMass();
    // Both heights are in the car's own space. With radius 0.35, centre of mass at 0.1, wheel at
    // -0.3 and shift 0.03, the distance is 0.72.
    wheel.forceAppPointDistance = wheel.radius + (c.y - p.y) - forceShift;

    const engine::SuspensionSpring& spring = wheel.suspensionSpring;
    // A wheel that carries nothing (a kinematic body) keeps its travel; a spring without
    // stiffness could not carry its share at any travel.
    const bool sizeable =
        spring.targetPosition > 0.0f && spring.spring > 0.0f && wheel.sprungMass() > 0.0f;
    // Travel is load divided by target times stiffness: 300 kg at 9.81 with target 0.5 and spring
    // 35000 gives about 0.168.
    if (setSuspensionDistance && sizeable)
        wheel.suspensionDistance =
            wheel.sprungMass() * gravity / (spring.targetPosition * spring.spring);
}
