#include "engine/physics/TyreModel.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kSpinSubsteps = 4;
constexpr float kMinSlipSpeed = 1.0f;         // m/s; below it sideways slip is side speed per m/s
constexpr float kRollingResistance = 0.012f;  // of the load, at the tyre's radius
// A brake torque above this locks any wheel within a sub-step; larger values change nothing
// and would overflow.
constexpr float kMaxBrakeTorque = 1.0e7f;
// rad/s; a wheel driven with no grip (the car held at a speed cap) spins up only to here.
constexpr float kMaxSpin = 1000.0f;

float signOf(float v) {
    return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f;
}

// Highest value of a curve: the friction force per newton of load at its best slip.
float peakOf(const FrictionCurve& c) {
    return std::max(c.extremumValue, c.asymptoteValue) * c.stiffness;
}

// Slope of the curve at |slip|, per unit of slip, never negative (used to stabilise the spin).
float slopeOf(const FrictionCurve& c, float slip) {
    constexpr float kDelta = 1e-3f;
    float s = std::fabs(slip);
    return std::max(0.0f, (c.evaluate(s + kDelta) - c.evaluate(s)) / kDelta);
}

// Brake-like torques stop the spin but never reverse it; a stopped wheel stays locked while
// the other torques cannot overcome them.
float applyBrake(float omega, float brakeTorque, float inertia, float h) {
    float drop = h * brakeTorque / inertia;
    if (std::fabs(omega) <= drop) return 0.0f;
    return omega - signOf(omega) * drop;
}

}  // namespace

float sidewaysSlipOf(float sideSpeed, float groundSpeed) {
    return sideSpeed / std::max(std::fabs(groundSpeed), kMinSlipSpeed);
}

TyreResult solveTyre(const TyreInput& in, float omega) {
    const FrictionCurve& fwd = *in.forward;
    const FrictionCurve& side = *in.sideways;
    const float hs = in.h / kSpinSubsteps;
    const float inertia = std::max(in.inertia, 1e-3f);
    const float sideSlip = sidewaysSlipOf(in.sideSpeed, in.groundSpeed);
    const float maxFx = peakOf(fwd) * in.load;
    const float maxFy = peakOf(side) * in.load;
    // Friction may stop the contact patch within the step but never push it back.
    const float capPerSlip = in.carriedMass / in.h;
    const float sideRaw = -signOf(sideSlip) * side.evaluate(sideSlip) * in.load;
    const float sideForce = std::clamp(sideRaw, -capPerSlip * std::fabs(in.sideSpeed),
                                       capPerSlip * std::fabs(in.sideSpeed));
    const float brake = std::max(0.0f, in.brakeTorque) + kRollingResistance * in.load * in.radius;

    TyreResult out;
    for (int i = 0; i < kSpinSubsteps; ++i) {
        float slip = omega * in.radius - in.groundSpeed;
        float fx = signOf(slip) * fwd.evaluate(slip) * in.load;
        fx = std::clamp(fx, -capPerSlip * std::fabs(slip), capPerSlip * std::fabs(slip));
        float fy = sideForce;
        // Friction ellipse: together the two forces stay within the tyre's grip.
        float use = 0.0f;
        if (maxFx > 0.0f) use += (fx / maxFx) * (fx / maxFx);
        if (maxFy > 0.0f) use += (fy / maxFy) * (fy / maxFy);
        float scale = use > 1.0f ? 1.0f / std::sqrt(use) : 1.0f;
        fx *= scale;
        fy *= scale;

        // Semi-implicit spin step: the tyre's stiffness against the spin is taken into the
        // denominator, so the stiff tyre cannot make the small wheel inertia oscillate.
        // The brake goes through the same effective inertia, or it would outweigh the motor.
        float torque = in.motorTorque - fx * in.radius - in.damping * omega;
        float stiffness = in.load * scale * slopeOf(fwd, slip) * in.radius * in.radius;
        float effectiveInertia = inertia + hs * stiffness;
        omega = applyBrake(omega + hs * torque / effectiveInertia, brake, effectiveInertia, hs);
        omega = std::clamp(omega, -kMaxSpin, kMaxSpin);

        out.forwardForce += fx;
        out.sideForce += fy;
    }
    out.forwardForce /= kSpinSubsteps;
    out.sideForce /= kSpinSubsteps;
    out.angularVelocity = omega;
    out.forwardSlip = omega * in.radius - in.groundSpeed;
    out.sidewaysSlip = sideSlip;
    return out;
}

}  // namespace engine
