#include "vehicle/CircuitDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/render/Camera.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "state/Keys.h"
#include "state/SpeedUnits.h"
#include "vehicle/CarController.h"
#include "vehicle/DriverSeat.h"
#include "vehicle/WaypointCircuit.h"

namespace {

using engine::Vec3;

constexpr float kGravity = 9.81f;
// Braking plans with less grip than cornering: the tyres also carry some of the bend.
constexpr float kBrakingShare = 0.75f;
// The point steered at lies this far ahead: a minimum, plus the distance of this much time.
constexpr float kMinLookAhead = 7.0f;
constexpr float kLookAheadSeconds = 0.45f;
constexpr float kMaxLookAhead = 30.0f;
constexpr float kSlipCorrection = 1.0f;
// The speed asked for is the lowest of the plan over the next stretch it covers this fast.
constexpr float kReactionSeconds = 0.3f;
constexpr float kReactionMetres = 3.0f;
// Gas and brake grow with the difference from the speed asked for (m/s for full pedal).
constexpr float kGasBand = 2.0f;
constexpr float kBrakeDeadBand = 0.4f;
constexpr float kBrakeBand = 3.0f;
constexpr float kFullBrake = 1.0f;

// Traffic: cars this far ahead along the circuit are watched; passing needs this much room centre
// to centre.
constexpr float kTrafficAhead = 90.0f;
constexpr float kAlongside = 6.5f;  // centre to centre along the track, m
constexpr float kPassClearance = 3.0f;
constexpr float kTrackEdgeClearance = 1.8f;
constexpr float kFollowGap = 10.0f;
constexpr float kFollowSeconds = 1.6f;
constexpr float kCloseGap = 7.0f;
constexpr float kBackOffSpeed = 2.0f;  // m/s slower than the car in front when too close
constexpr float kPassSideHold = 1.0f;  // s a chosen side is kept
constexpr float kSecondsPerSidewaysMetre = 0.4f;
// Cars this close along the track (ahead, or alongside) are kept clear of when passing.
constexpr float kNearby = 25.0f;
// A car ahead this close across the track is in the way; it stops this far behind it.
constexpr float kOverlap = 2.4f;
constexpr float kStopBehind = 6.5f;
constexpr float kSideSlack = 0.1f;

// Trouble: not moving with the gas down, off the asphalt, or on its side or roof.
constexpr float kStuckSpeed = 1.0f;
constexpr float kStuckSeconds = 1.5f;
constexpr float kReverseSeconds = 1.6f;
constexpr float kOffTrackMargin = 1.5f;
constexpr float kResetSeconds = 3.0f;
constexpr float kUpsetUp = 0.4f;  // the car's up axis this low counts as upset
constexpr int kTriesBeforeReset = 3;
constexpr float kHeadway = 20.0f;  // m along the circuit that count as having got free
// A reset needs this much free track round the spot; it tries further back along the line.
constexpr float kResetClearance = 8.0f;
constexpr float kResetStepBack = 10.0f;
constexpr int kResetAttempts = 6;
// Finding its place: a search this wide round the last one, the whole circuit when lost.
constexpr float kSearchWindow = 30.0f;
constexpr float kLostDistance = 25.0f;
// A camera sees a car in front of it within its far clip and a cone as wide as a wide screen.
constexpr float kWidestAspect = 2.0f;
constexpr float kCloseToCamera = 3.0f;

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

void CircuitDriver::start() {
    if (seatsItself) takeSeat();
}

bool CircuitDriver::drive(DriveInput& input) {
    CarController* car = seat() ? seat()->car() : nullptr;
    if (!car || !car->m_Rigidbody || !circuit || circuit->line().empty()) return false;
    if (car != car_) learnCar(*car);
    if (waitForRaceStart && keys().getInt(keys::RaceStart) != 1) {
        input.handbrake = kFullBrake;
        input.parkingbrake = 1.0f;
        return true;
    }
    const engine::Transform& t = car_->gameObject().transform();
    const Vec3 velocity = body_->velocity();
    const float speed = velocity.magnitude();
    const float forwardSpeed = engine::dot(velocity, t.forward());
    followTrack(t.position());
    if (mode_ == Mode::Reversing) {
        backOff(input);
    } else {
        race(input, speed, forwardSpeed);
    }
    if (t.up().y < kUpsetUp) {
        upsetTime_ += time().deltaTime;
    } else {
        upsetTime_ = 0.0f;
    }
    const bool wantsReset =
        offTrackTime_ > kResetSeconds || upsetTime_ > kResetSeconds || tries_ >= kTriesBeforeReset;
    if (wantsReset && mayReset && !inSight(t.position())) putBackOnLine();
    return true;
}

// ---------------------------------------------------------------- the car and its plan

void CircuitDriver::learnCar(CarController& car) {
    car_ = &car;
    body_ = car.m_Rigidbody;
    line_ = &circuit->line();
    engine::WheelCollider* front = car.m_WheelColliders[0];
    engine::WheelCollider* rear = car.m_WheelColliders[2];
    if (front && rear) {
        rearAxle_ = rear->transform().localPosition().z;
        wheelbase_ = front->transform().localPosition().z - rearAxle_;
        grip_ = front->sidewaysFriction.extremumValue * front->sidewaysFriction.stiffness;
    }
    maxSteer_ = car.m_MaximumSteerAngle;
    others_.clear();
    cameras_.clear();
    for (engine::Component* c : car.gameObject().scene().components()) {
        if (auto* other = dynamic_cast<const CarController*>(c); other && other != &car)
            others_.push_back(other);
        if (auto* camera = dynamic_cast<const engine::Camera*>(c); camera && !camera->targetTexture)
            cameras_.push_back(camera);
    }
    buildSpeedPlan(car, *body_);
    placed_ = false;
}

// Each sample's corner speed, then, walking the circuit backwards (twice, so the plan wraps
// round the start), no more speed than can be braked away before the next sample.
void CircuitDriver::buildSpeedPlan(const CarController& car, const engine::RigidBody& body) {
    mass_ = std::max(body.mass, 1.0f);
    downforce_ = car.m_Downforce;
    const float unitsPerMetrePerSecond = car.m_SpeedType == SpeedType::MPH
                                             ? units::kMphPerMetrePerSecond
                                             : units::kKphPerMetrePerSecond;
    topSpeed_ = std::min(car.MaxSpeed() / unitsPerMetrePerSecond, speedLimit);
    const int n = line_->sampleCount();
    const float step = line_->length() / static_cast<float>(n);
    speedPlan_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        speedPlan_[i] = cornerSpeed(line_->curvatureAt(static_cast<float>(i) * step));
    braking_ = grip_ * gripUse * kBrakingShare * kGravity;
    const float braking = braking_;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = n - 1; i >= 0; --i) {
            const float next = speedPlan_[(i + 1) % n];
            speedPlan_[i] = std::min(speedPlan_[i], std::sqrt(next * next + 2.0f * braking * step));
        }
    }
}

// The speed at which the tyres' grip, pressed down by the car's weight and its downforce,
// just holds the bend: m v^2 k = mu (m g + D v), solved for v.
float CircuitDriver::cornerSpeed(float curvature) const {
    const float mu = grip_ * gripUse;
    if (curvature < 1e-5f) return topSpeed_;
    const float a = curvature * mass_;
    const float b = mu * downforce_;
    const float c = mu * mass_ * kGravity;
    return std::min(topSpeed_, (b + std::sqrt(b * b + 4.0f * a * c)) / (2.0f * a));
}

// ---------------------------------------------------------------- where it is

void CircuitDriver::followTrack(const Vec3& position) {
    const float before = s_;
    const float window = placed_ || startsAtLineStart ? kSearchWindow : -1.0f;
    s_ = line_->nearest(position, s_, window);
    if (placed_ && engine::distance(line_->centreAt(s_), {position.x, 0.0f, position.z}) >
                       line_->halfWidth() + kLostDistance)
        s_ = line_->nearest(position, s_, -1.0f);
    lateral_ = line_->lateral(position, s_);
    if (placed_) {
        float delta = s_ - before;
        const float half = line_->length() / 2.0f;
        if (delta > half) delta -= line_->length();
        if (delta < -half) delta += line_->length();
        driven_ += delta;
    }
    placed_ = true;
    if (std::abs(lateral_) > line_->halfWidth() + kOffTrackMargin) {
        offTrackTime_ += time().deltaTime;
    } else {
        offTrackTime_ = 0.0f;
    }
}

// ---------------------------------------------------------------- racing

void CircuitDriver::race(DriveInput& input, float speed, float forwardSpeed) {
    const Traffic traffic = readTraffic(speed);
    targetSpeed_ = std::min(plannedSpeed(speed), traffic.speedCap);
    const float look =
        std::clamp(kMinLookAhead + speed * kLookAheadSeconds, kMinLookAhead, kMaxLookAhead);
    input.steering = steerAt(s_ + look, traffic.lateral, speed);
    const float error = targetSpeed_ - speed;
    if (error > 0.0f) {
        input.accel = clamp01(error / kGasBand);
    } else if (-error > kBrakeDeadBand) {
        input.handbrake = clamp01(-error / kBrakeBand);
    }
    watchForTrouble(forwardSpeed, input.accel > 0.5f);
}

float CircuitDriver::plannedSpeed(float speed) const {
    const int n = line_->sampleCount();
    const float step = line_->length() / static_cast<float>(n);
    const float reach = kReactionMetres + speed * kReactionSeconds;
    const int first = static_cast<int>(line_->wrap(s_) / step);
    const int count = static_cast<int>(reach / step) + 2;
    float lowest = topSpeed_;
    for (int k = 0; k < count; ++k) lowest = std::min(lowest, speedPlan_[(first + k) % n]);
    return lowest;
}

// Pure pursuit: the steering angle of the arc from the rear axle through the point on the
// line ahead (at the given distance along it, lateral metres right of the centre).
float CircuitDriver::steerAt(float s, float lateral, float speed) const {
    const Vec3 target = line_->centreAt(s) + line_->rightAt(s) * lateral;
    Vec3 local = car_->gameObject().transform().inverseTransformPoint(target);
    local.z -= rearAxle_;
    const float reach = local.x * local.x + local.z * local.z;
    if (reach < 1e-4f) return 0.0f;
    // Behind the car (after a spin): full lock towards it.
    if (local.z < 0.0f) return local.x >= 0.0f ? 1.0f : -1.0f;
    const float curvature = 2.0f * local.x / reach;
    // Tyres slip, so the car turns less than its wheels point: steer more by as much as the
    // bend it actually drives falls short of the one it wants.
    float driven = 0.0f;
    if (speed > kStuckSpeed) driven = body_->angularVelocity().y / speed;
    const float wanted = curvature + (curvature - driven) * kSlipCorrection;
    const float angle = std::atan(wanted * wheelbase_) * engine::kRadToDeg;
    return std::clamp(angle / maxSteer_, -1.0f, 1.0f);
}

// Where to be across the track and how fast at most, given the other cars: it stays on its
// own side of every car alongside; the nearest car ahead in its path that it is catching is
// passed on a side with room, or followed when neither side has any.
CircuitDriver::Traffic CircuitDriver::readTraffic(float speed) {
    const float ahead = kMinLookAhead + speed * kLookAheadSeconds;
    Traffic result{line_->offsetAt(s_ + ahead), topSpeed_};
    const float edge = line_->halfWidth() - kTrackEdgeClearance;
    float low = -edge, high = edge;
    nearby_.clear();
    bool blocked = false;
    float blockerLateral = 0.0f, blockerSpeed = 0.0f, blockerGap = kTrafficAhead;
    for (const CarController* other : others_) {
        if (!other->gameObject().activeInHierarchy() || !other->m_Rigidbody) continue;
        const Vec3 p = other->gameObject().transform().position();
        const float theirS = line_->nearest(p, s_, kTrafficAhead);
        float gap = line_->wrap(theirS - s_);
        if (gap > line_->length() / 2.0f) gap -= line_->length();
        const float theirLateral = line_->lateral(p, theirS);
        if (gap > -kAlongside && gap < kNearby) nearby_.push_back(theirLateral);
        if (std::abs(gap) < kAlongside) {
            if (theirLateral >= lateral_) {
                high = std::min(high, theirLateral - kPassClearance);
            } else {
                low = std::max(low, theirLateral + kPassClearance);
            }
            continue;
        }
        if (gap < 0.0f) continue;
        const float theirSpeed =
            engine::dot(other->m_Rigidbody->velocity(), line_->directionAt(theirS));
        // Whatever it plans: never faster than it can stop behind a car right in front of it.
        if (std::abs(theirLateral - lateral_) < kOverlap) {
            const float room = std::max(0.0f, gap - kStopBehind);
            result.speedCap = std::min(
                result.speedCap, std::max(0.0f, theirSpeed) + std::sqrt(2.0f * braking_ * room));
        }
        if (gap > blockerGap) continue;
        if (gap > kFollowGap + std::max(0.0f, speed - theirSpeed) * kFollowSeconds) continue;
        // In its path if it is there now, its line goes there, or it lies on the way across.
        const float from = std::min({lateral_, result.lateral, line_->offsetAt(theirS)});
        const float to = std::max({lateral_, result.lateral, line_->offsetAt(theirS)});
        if (theirLateral < from - kPassClearance || theirLateral > to + kPassClearance) continue;
        blocked = true;
        blockerGap = gap;
        blockerLateral = theirLateral;
        blockerSpeed = theirSpeed;
    }
    if (low > high) low = high = std::clamp(lateral_, -edge, edge);  // squeezed: hold its place
    result.lateral = std::clamp(result.lateral, low, high);
    if (!blocked) return result;
    int side = passSide_;
    if (side == 0) side = blockerLateral > lateral_ ? -1 : 1;
    for (int way : {side, -side}) {
        const float lateral = blockerLateral + static_cast<float>(way) * kPassClearance;
        if (lateral < low || lateral > high) continue;
        // Not into another car close by (the one passed is kPassClearance away exactly).
        const bool taken = std::any_of(nearby_.begin(), nearby_.end(), [&](float theirs) {
            return std::abs(theirs - lateral) < kPassClearance - kSideSlack;
        });
        if (taken) continue;
        holdPassSide(way);
        result.lateral = lateral;
        // Still in its path with too little time to get out of it: slow to its speed.
        const float closing = speed - blockerSpeed;
        const float moveTime = std::abs(lateral - lateral_) * kSecondsPerSidewaysMetre;
        if (std::abs(lateral_ - blockerLateral) < kPassClearance && closing > 0.0f &&
            blockerGap < closing * moveTime)
            result.speedCap = std::min(result.speedCap, std::max(0.0f, blockerSpeed));
        return result;
    }
    const float follow = blockerGap < kCloseGap ? blockerSpeed - kBackOffSpeed : blockerSpeed;
    result.speedCap = std::min(result.speedCap, std::max(0.0f, follow));
    return result;
}

void CircuitDriver::holdPassSide(int side) {
    passSide_ = side;
    passTime_ = kPassSideHold;
}

// ---------------------------------------------------------------- trouble

void CircuitDriver::watchForTrouble(float forwardSpeed, bool wantsToGo) {
    const float dt = time().deltaTime;
    passTime_ = std::max(0.0f, passTime_ - dt);
    if (passTime_ <= 0.0f) passSide_ = 0;
    if (driven_ - headwayFrom_ > kHeadway) tries_ = 0;
    if (wantsToGo && forwardSpeed < kStuckSpeed) {
        stuckTime_ += dt;
    } else {
        stuckTime_ = 0.0f;
    }
    if (stuckTime_ > kStuckSeconds) {
        mode_ = Mode::Reversing;
        modeTime_ = 0.0f;
        stuckTime_ = 0.0f;
        ++tries_;
        headwayFrom_ = driven_;
    }
}

// Backs away with the wheel turned the other way, so the nose swings towards the line.
void CircuitDriver::backOff(DriveInput& input) {
    modeTime_ += time().deltaTime;
    const float look = kMinLookAhead;
    input.steering = -steerAt(s_ + look, line_->offsetAt(s_ + look), 0.0f);
    input.footbrake = -1.0f;
    if (modeTime_ > kReverseSeconds) {
        mode_ = Mode::Racing;
        modeTime_ = 0.0f;
    }
}

bool CircuitDriver::inSight(const Vec3& point) const {
    for (const engine::Camera* camera : cameras_) {
        if (!camera->isActiveAndEnabled()) continue;
        const engine::Transform& eye = camera->gameObject().transform();
        const Vec3 to = point - eye.position();
        const float distance = to.magnitude();
        if (distance < kCloseToCamera) return true;
        if (distance > camera->farClip) continue;
        const float halfHeight = std::tan(camera->fieldOfView * 0.5f * engine::kDegToRad);
        const float halfAngle = std::atan(halfHeight * kWidestAspect);
        if (engine::dot(to / distance, eye.forward()) > std::cos(halfAngle)) return true;
    }
    return false;
}

// Onto the racing line where it left the track (or further back if another car is there),
// pointing along the circuit, at rest.
void CircuitDriver::putBackOnLine() {
    float s = s_;
    for (int attempt = 0; attempt < kResetAttempts; ++attempt) {
        const Vec3 spot = line_->racingAt(s);
        const bool free = std::none_of(others_.begin(), others_.end(), [&](const CarController* o) {
            return o->gameObject().activeInHierarchy() &&
                   engine::distance(o->gameObject().transform().position(), spot) < kResetClearance;
        });
        if (free) break;
        s -= kResetStepBack;
    }
    body_->teleport(line_->racingAt(s), engine::Quat::lookRotation(line_->directionAt(s)));
    body_->setVelocity(Vec3::zero());
    body_->setAngularVelocity(Vec3::zero());
    s_ = line_->wrap(s);
    mode_ = Mode::Racing;
    offTrackTime_ = upsetTime_ = stuckTime_ = 0.0f;
    tries_ = 0;
    headwayFrom_ = driven_;
    ++resets_;
}
