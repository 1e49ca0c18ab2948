#pragma once

// The wheels of one rigid body. Internal to the physics module.

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine {

class RigidBody;
class WheelCollider;

// Each internal step it casts every wheel's suspension ray from the same body state, works out
// suspension, wheel spin and tyre forces, and only then applies them all to the body.
class VehiclePhysics {
  public:
    explicit VehiclePhysics(RigidBody& body) : body_(body) {}

    RigidBody& body() const { return body_; }
    const std::vector<WheelCollider*>& wheels() const { return wheels_; }
    void add(WheelCollider& wheel);
    void remove(WheelCollider& wheel);

    // Where the wheels sit on the body, from the current transforms.
    void refreshMounts();
    // The static share of the body's mass each wheel carries, from where the wheels sit
    // around the centre of mass (needs current mounts).
    void computeSprungMasses();
    // One internal step of h seconds.
    void step(btCollisionWorld& world, float h);

  private:
    struct Mount {
        btVector3 offset;       // top of travel from the centre of mass, body axes
        btQuaternion rotation;  // wheel rotation in body axes, before steering
    };
    // What one wheel will do to the body this internal step.
    struct WheelForce {
        btVector3 force{0, 0, 0};
        btVector3 point{0, 0, 0};
        btRigidBody* ground = nullptr;  // a moving body under the wheel takes the reaction
        btVector3 groundPoint{0, 0, 0};
    };

    WheelForce simulate(WheelCollider& wheel, const Mount& mount, btCollisionWorld& world, float h);

    RigidBody& body_;
    std::vector<WheelCollider*> wheels_;
    std::vector<Mount> mounts_;
};

}  // namespace engine
