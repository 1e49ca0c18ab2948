#include "scenes/autopilot/RouteFollower.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "vehicle/CarController.h"
#include "vehicle/DriverSeat.h"

using engine::Vec3;

namespace {

// The nearest point is looked for this many points on from the last one, so a car that runs
// wide in a turn still moves on along the route, and one that passes a place twice does not
// jump ahead.
constexpr size_t kSearchPoints = 40;
// Full lock for the point steered at this far off the car's heading (radians).
constexpr float kFullLockAngle = 0.5f;
// How sharply the route turns is measured over these distances ahead.
constexpr float kTurnNear = 15.0f, kTurnFar = 30.0f;
constexpr float kSharpest = 1.5f;  // radians
// Gas grows with the shortfall (m/s for full gas); the brake only well above the speed.
constexpr float kGasBand = 1.5f;
constexpr float kBrakeAbove = 0.5f;
constexpr float kBrakeBand = 2.0f;
// Stuck: gas down, hardly moving, for this long; then backs off for this long.
constexpr float kStuckSpeed = 0.8f;
constexpr float kStuckSeconds = 1.5f;
constexpr float kReverseSeconds = 1.5f;

float flat(Vec3 v) {
    return std::hypot(v.x, v.z);
}

}  // namespace

bool RouteFollower::drive(DriveInput& input) {
    CarController* car = seat() ? seat()->car() : nullptr;
    if (!car || !car->m_Rigidbody || route.empty()) return false;
    follow(*car, input);
    return true;
}

void RouteFollower::setRoute(std::vector<Vec3> points) {
    route = std::move(points);
    next_ = 0;
    stuckTime_ = reverseTime_ = 0.0f;
}

void RouteFollower::follow(const CarController& car, DriveInput& input) {
    if (route.empty()) return;
    const engine::Transform& t = car.gameObject().transform();
    advance(t.position());
    const float speed = car.m_Rigidbody->velocity().magnitude();
    const Vec3 local = t.inverseTransformPoint(pointAhead(lookAhead + lookAheadPerSpeed * speed));
    const float steer = std::clamp(std::atan2(local.x, local.z) / kFullLockAngle, -1.0f, 1.0f);
    if (reverseTime_ > 0.0f) {
        reverseTime_ -= time().deltaTime;
        input.steering = -steer;  // the nose swings back towards the route
        input.footbrake = -1.0f;
        return;
    }
    input.steering = steer;
    holdSpeed(input, speed, finished() ? 0.0f : cornerSpeed());
    watchForTrouble(speed, input);
}

void RouteFollower::advance(Vec3 at) {
    const size_t end = std::min(route.size(), next_ + kSearchPoints);
    size_t best = next_;
    for (size_t k = next_; k < end; ++k)
        if (flat(route[k] - at) < flat(route[best] - at)) best = k;
    next_ = best;
}

Vec3 RouteFollower::pointAhead(float distance) const {
    size_t k = next_;
    float left = distance;
    while (k + 1 < route.size() && left > 0.0f) {
        left -= flat(route[k + 1] - route[k]);
        ++k;
    }
    return route[k];
}

float RouteFollower::cornerSpeed() const {
    const Vec3 a = pointAhead(0.0f), b = pointAhead(kTurnNear), c = pointAhead(kTurnFar);
    const float turn =
        std::abs(std::atan2(c.x - b.x, c.z - b.z) - std::atan2(b.x - a.x, b.z - a.z));
    const float sharp = std::min(turn > engine::kPi ? 2.0f * engine::kPi - turn : turn, kSharpest);
    return std::max(slowest, topSpeed - cornerSlowing * sharp);
}

void RouteFollower::holdSpeed(DriveInput& input, float speed, float wanted) const {
    const float error = wanted - speed;
    if (error > 0.0f) {
        input.accel = input.footbrake = std::clamp(error / kGasBand, 0.0f, 1.0f);
    } else if (-error > kBrakeAbove) {
        input.handbrake = std::clamp(-error / kBrakeBand, 0.0f, 1.0f);
    }
}

void RouteFollower::watchForTrouble(float speed, const DriveInput& input) {
    stuckTime_ = input.accel > 0.5f && speed < kStuckSpeed ? stuckTime_ + time().deltaTime : 0.0f;
    if (stuckTime_ > kStuckSeconds) {
        stuckTime_ = 0.0f;
        reverseTime_ = kReverseSeconds;
    }
}
