#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;

enum class ForceMode { Force, Impulse, VelocityChange, Acceleration };

// A simulated body. Its colliders are the collider components on its object and on child
// objects without a rigid body of their own. The body moves its object's transform after
// each step; a kinematic body follows its transform instead.
class RigidBody : public Component {
  public:
    RigidBody();
    ~RigidBody() override;

    float mass = 1.0f;
    float drag = 0.0f;  // linear damping per second
    float angularDrag = 0.05f;
    bool isKinematic = false;
    bool useGravity = true;

    Vec3 velocity() const;
    void setVelocity(Vec3 v);
    Vec3 angularVelocity() const;  // rad/s, world axes
    void setAngularVelocity(Vec3 w);
    // Body-local centre of mass.
    Vec3 centerOfMass() const { return centerOfMass_; }
    void setCenterOfMass(Vec3 local);
    Vec3 worldCenterOfMass() const;
    // A continuous force lasts for the current step only, like every force given in a step.
    void addForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void addForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    void addTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    Vec3 pointVelocity(Vec3 worldPoint) const;
    // Moves the body (and its object) at once, without sweeping.
    void teleport(Vec3 position, Quat rotation);

    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsWorld;
    friend class VehiclePhysics;
    friend struct PhysicsState;
    friend struct PhysicsHandle;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Vec3 centerOfMass_;
};

}  // namespace engine
