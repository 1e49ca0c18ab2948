#pragma once

// Wheel spin and tyre forces of one wheel over one internal step. Internal.

#include "engine/physics/WheelCollider.h"

namespace engine {

struct TyreInput {
    float load = 0.0f;         // suspension force pressing the tyre down, N (0 in the air)
    float groundSpeed = 0.0f;  // contact patch speed along the wheel, m/s
    float sideSpeed = 0.0f;    // contact patch speed to the wheel's right, m/s
    float motorTorque = 0.0f;
    float brakeTorque = 0.0f;
    float radius = 0.34f;
    float inertia = 1.0f;      // wheel spin inertia, kg·m²
    float damping = 0.0f;      // spin damping, N·m per rad/s
    float carriedMass = 0.0f;  // body mass behind this wheel, for the friction caps
    float h = 0.02f;
    const FrictionCurve* forward = nullptr;
    const FrictionCurve* sideways = nullptr;
};

struct TyreResult {
    float forwardForce = 0.0f;  // mean over the step, N, along the wheel
    float sideForce = 0.0f;     // mean over the step, N, to the wheel's right
    float angularVelocity = 0.0f;
    float forwardSlip = 0.0f;   // m/s
    float sidewaysSlip = 0.0f;  // tan of the slip angle
};

// Integrates the wheel spin from angularVelocity in sub-steps against motor, brake, rolling
// resistance and tyre torque, and averages the tyre forces over the step.
TyreResult solveTyre(const TyreInput& in, float angularVelocity);

// Sideways slip: side speed over forward speed, the latter never taken below walking pace so
// the value stays small and smooth when the car creeps or stands.
float sidewaysSlipOf(float sideSpeed, float groundSpeed);

}  // namespace engine
