#include "scenes/autopilot/TurnRound.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/RigidBody.h"
#include "scenes/autopilot/DriveGrid.h"
#include "vehicle/CarController.h"

using engine::Vec3;

namespace {

// The way on is behind the car when it lies further off its heading than this (radians);
// the turn ends once it lies within the second angle and the road ahead is clear.
constexpr float kBehindAngle = 1.75f;
constexpr float kAheadAngle = 0.5f;
// Looked at beyond each end of the car: this far from its middle along it.
constexpr float kReach = 3.2f;
// The way on is right behind within this angle of the car's tail (radians); then the room to
// either side is looked at this far.
constexpr float kRightBehind = 2.6f;
constexpr float kRoomLooked = 8.0f;
constexpr float kSpeed = 1.8f;  // m/s
constexpr float kGasBand = 1.0f;
// Each leg goes on at least this long, so a car near the edge at both ends still moves; one
// that stops moving changes direction; a turn still going after the last figure gives up.
constexpr float kShortestLeg = 0.6f;
constexpr float kStillSpeed = 0.2f;
constexpr float kGettingGoing = 1.0f;
constexpr float kLongestTurn = 40.0f;

// Signed angle from the car's heading to p, flat on the ground: positive to the right.
float bearing(const engine::Transform& t, Vec3 p) {
    const Vec3 local = t.inverseTransformPoint(p);
    return std::atan2(local.x, local.z);
}

}  // namespace

bool TurnRound::needed(const CarController& car, Vec3 aim) {
    return std::abs(bearing(car.gameObject().transform(), aim)) > kBehindAngle;
}

void TurnRound::start(const CarController& car, const DriveGrid& grid, Vec3 aim) {
    active_ = true;
    gaveUp_ = false;
    forward_ = true;
    straight_ = false;
    const engine::Transform& t = car.gameObject().transform();
    onRoad_ = !grid.offRoad(t.position());
    legTime_ = turnTime_ = 0.0f;
    // Towards the way on; with it right behind, towards the side with more room.
    const float off = bearing(t, aim);
    side_ = off > 0.0f ? 1.0f : -1.0f;
    if (std::abs(off) > kRightBehind && room(grid, t, -side_) > room(grid, t, side_))
        side_ = -side_;
}

// How far the ground stays open and on the same level to one side of the car (right: +1).
float TurnRound::room(const DriveGrid& grid, const engine::Transform& t, float side) const {
    float metres = 0.0f;
    while (metres < kRoomLooked && clear(grid, t.position() + t.right() * (side * metres)))
        metres += DriveGrid::kCell;
    return metres;
}

bool TurnRound::clear(const DriveGrid& grid, Vec3 p) const {
    return grid.open(p) && !(onRoad_ && grid.offRoad(p));
}

void TurnRound::drive(const CarController& car, const DriveGrid& grid, Vec3 aim, float dt,
                      DriveInput& input) {
    const engine::Transform& t = car.gameObject().transform();
    const float off = bearing(t, aim);
    turnTime_ += dt;
    legTime_ += dt;
    const bool done = std::abs(off) < kAheadAngle && !nearEdge(car, grid, 1.0f);
    if (done || turnTime_ > kLongestTurn) {
        active_ = false;
        gaveUp_ = turnTime_ > kLongestTurn;
        return;
    }
    const Vec3 velocity = car.m_Rigidbody->velocity();
    const float speed = velocity.magnitude();
    const bool stopped = legTime_ > kGettingGoing && speed < kStillSpeed;
    if (stopped) {
        held();
    } else if (legTime_ > kShortestLeg && nearEdge(car, grid, forward_ ? 1.0f : -1.0f)) {
        changeDirection();
    }
    // Forward the nose swings towards the way on; backing, the other lock swings it on.
    input.steering = straight_ ? 0.0f : forward_ ? side_ : -side_;
    const float along = dot(velocity, t.forward()) * (forward_ ? 1.0f : -1.0f);
    const float gas = std::clamp((kSpeed - along) / kGasBand, 0.0f, 1.0f);
    if (along > kSpeed + kGasBand) input.handbrake = 1.0f;
    if (forward_) {
        input.accel = input.footbrake = gas;
    } else {
        input.footbrake = -gas;
    }
}

bool TurnRound::nearEdge(const CarController& car, const DriveGrid& grid, float end) const {
    const engine::Transform& t = car.gameObject().transform();
    return !clear(grid, t.position() + t.forward() * (kReach * end));
}

void TurnRound::changeDirection() {
    forward_ = !forward_;
    straight_ = false;
    legTime_ = 0.0f;
}

// Held by something at a corner, the lock would swing that corner into it: the leg is tried
// again with the wheel straight, and held again, the car goes the other way.
void TurnRound::held() {
    if (straight_) {
        changeDirection();
        return;
    }
    straight_ = true;
    legTime_ = 0.0f;
}
