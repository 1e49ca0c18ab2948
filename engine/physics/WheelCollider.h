#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
class RigidBody;

// Spring of a wheel's suspension. It pushes with spring × compression + damper × compression
// speed, the compression counted from full extension. targetPosition is where the wheel is
// meant to rest, as a fraction of the travel (0 fully extended, 1 fully compressed): with
// suspensionDistance = sprungMass × |g| ÷ (targetPosition × spring) it rests exactly there.
struct SuspensionSpring {
    float spring = 35000.0f;  // N/m
    float damper = 4500.0f;   // N·s/m
    float targetPosition = 0.5f;
};

// Tyre friction against slip: rises to the extremum, then falls to the asymptote.
// Slip is in m/s for the forward curve (tyre surface speed minus ground speed) and
// tan(slip angle) for the sideways curve; values are friction coefficients (force per newton
// of suspension load), times stiffness. The curve is symmetric: evaluate takes |slip|.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1.0f;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1.0f;
    float evaluate(float slip) const;
};

// Where a wheel touches the ground this step.
struct WheelHit {
    Vec3 point;
    Vec3 normal;  // zero vector while the wheel is in the air
    Vec3 forwardDir;
    Vec3 sidewaysDir;
    float force = 0.0f;  // suspension force, N
    // Forward slip, m/s: tyre surface speed minus the ground's speed under it. Positive when
    // the tyre spins faster than the ground moves (wheel spin), negative when it turns slower
    // (braking; a locked wheel reads minus the car's speed). Rolling gives about 0; a tyre at
    // its grip limit about forwardFriction.extremumSlip.
    // Sideways slip: side speed of the contact patch over its forward speed (tan of the slip
    // angle), the forward speed taken as at least 1 m/s so the value stays calm at a standstill.
    // Positive when the patch slides to the wheel's right.
    float forwardSlip = 0.0f;
    float sidewaysSlip = 0.0f;
    GameObject* collider = nullptr;
};

// One wheel of a car: a suspension ray from the top of its travel, a spring-damper, wheel
// spin driven by motor, brake and tyre torque, and tyre forces from slip. It sits on a child
// object of the car's rigid body; its position is the wheel centre at full compression (the
// top of the travel), and the ray runs down the body's up axis for suspensionDistance +
// radius. Past full compression a stiff bump stop takes over. Suspension and tyre forces act
// forceAppPointDistance above the wheel's lowest point. A free-rolling wheel has a little
// rolling resistance, which also holds a parked car still.
class WheelCollider : public Component {
  public:
    float radius = 0.34f;
    float mass = 20.0f;                  // wheel mass, kg
    float suspensionDistance = 0.2f;     // travel, m
    float forceAppPointDistance = 0.0f;  // height above the wheel's lowest point where forces act
    float wheelDampingRate = 0.25f;
    SuspensionSpring suspensionSpring;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};

    float steerAngle = 0.0f;   // degrees, positive turns right
    float motorTorque = 0.0f;  // N·m, positive drives forward
    float brakeTorque = 0.0f;  // N·m, never negative

    // Pose of the visible wheel: centre at the current compression, spin and steer applied.
    void getWorldPose(Vec3& position, Quat& rotation) const;
    // False, with a zero normal, while the wheel is in the air.
    bool getGroundHit(WheelHit& hit) const;
    bool isGrounded() const { return grounded_; }
    float rpm() const;
    // Share of the car's mass this wheel carries, set when the body starts.
    float sprungMass() const { return sprungMass_; }
    RigidBody* attachedBody() const { return body_; }

    ~WheelCollider() override;
    void onEnable() override;
    void start() override;
    void onDisable() override;

  private:
    friend class VehiclePhysics;
    friend struct PhysicsState;
    Vec3 suspensionUp() const;

    PhysicsWorld* physics_ = nullptr;  // set while registered
    RigidBody* body_ = nullptr;
    bool grounded_ = false;
    float sprungMass_ = 0.0f;
    float compression_ = 0.0f;      // m of travel used
    float squeeze_ = 0.0f;          // compression including any beyond the bump stop
    float angularVelocity_ = 0.0f;  // rad/s
    float spinAngle_ = 0.0f;        // degrees, for the visible wheel
    WheelHit hit_;
};

}  // namespace engine
