#include "vehicle/CarController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "state/Keys.h"
#include "state/SpeedUnits.h"
#include "vehicle/WheelEffects.h"

namespace {
// Computer opponents are this much stronger and grip this much harder than their scene values.
constexpr float kAIBoost = 1.21f;
constexpr float kSportBoost = 1.2f;
// In reverse the car is held to this speed (in its speed unit) with a single gear.
constexpr float kReverseTopSpeed = 35.0f;
// Reverse torque only engages below this speed (mph) unless the car is not rolling forward.
constexpr float kReverseEngageMph = 5.0f;
constexpr float kRollingForwardAngle = 50.0f;
// Cruise control holds the speed only above walking-plus pace: 14 mph or 24 km/h.
constexpr float kCruiseThresholdMph = 14.0f;
constexpr float kCruiseThresholdKph = 24.0f;
// From this service-brake input up the rear wheels brake too.
constexpr float kFullBrakeInput = 0.8f;
// Yaw changes at least this large (a wrap from 359 to 0, a landing) are not steered into.
constexpr float kSteerHelperMaxYawStep = 10.0f;
constexpr float kGearFactorRate = 5.0f;
constexpr float kTractionStep = 10.0f;
// One chance in three that a downshift pops.
constexpr int kPopOutcomes = 3;
constexpr int kPopHit = 1;
constexpr float kFreeRevFlameDelay = 0.5f;
constexpr float kFlameDuration = 1.0f;

bool inAir(const engine::WheelHit& hit) {
    return hit.normal == engine::Vec3::zero();
}
}  // namespace

float CarController::CurrentSpeed() const {
    return m_Rigidbody ? m_Rigidbody->velocity().magnitude() * units::kMphPerMetrePerSecond : 0.0f;
}

// ---------------------------------------------------------------- start-up and settings

// The player's car has loaded its catalogue figures by now (PlayerCar starts first).
void CarController::start() {
    Horsepower = m_FullTorqueOverAllWheels;
    StartDownforce = m_Downforce;
    Gears = NoOfGears;
    TopSpeed = m_Topspeed;
    if (engine::RigidBody* body = wheelBody()) body->setCenterOfMass(m_CentreOfMassOffset);
    m_MaxHandbrakeTorque = std::numeric_limits<float>::max();
    m_Rigidbody = gameObject().getComponent<engine::RigidBody>();
    m_CurrentTorque = m_FullTorqueOverAllWheels - m_TractionControl * m_FullTorqueOverAllWheels;
    if (AI) {
        m_FullTorqueOverAllWheels = Horsepower * kAIBoost;
        m_Downforce = StartDownforce * kAIBoost;
    }
}

void CarController::setSportMode(bool on) {
    sportMode_ = on;
    m_FullTorqueOverAllWheels = on ? Horsepower * kSportBoost : Horsepower;
    m_Downforce = on ? StartDownforce * kSportBoost : StartDownforce;
}

// Neutral drives like drive here; only reverse changes the speed cap and the gear count.
void CarController::selectReverse(bool reverse) {
    reverseSelected_ = reverse;
    if (reverse) {
        m_Topspeed = kReverseTopSpeed;
        NoOfGears = 1;
    } else {
        NoOfGears = Gears;
        m_Topspeed = TopSpeed;
    }
}

void CarController::freeRev() {
    if (NeutralRev) NeutralRev->play();
    startSequence(backfire(true));
}

// ---------------------------------------------------------------- one drive step

void CarController::Move(float steering, float accel, float footbrake, float handbrake,
                         float parkingbrake) {
    positionWheelMeshes();

    steering = std::clamp(steering, -1.0f, 1.0f);
    accelInput_ = accel = std::clamp(accel, 0.0f, 1.0f);
    brakeInput_ = footbrake = -std::clamp(footbrake, -1.0f, 0.0f);
    handbrake = std::clamp(handbrake, 0.0f, 1.0f);
    parkingbrake = std::clamp(parkingbrake, 0.0f, 1.0f);

    m_SteerAngle = steering * m_MaximumSteerAngle;
    m_WheelColliders[0]->steerAngle = m_SteerAngle;
    m_WheelColliders[1]->steerAngle = m_SteerAngle;

    SteerHelper();
    ApplyDrive(accel, footbrake);
    CapSpeed();
    applyBrakes(handbrake, parkingbrake);
    CalculateRevs();
    GearChanging();
    AddDownForce();
    CheckForWheelSpin();
    TractionControl();
    for (const auto& listener : onMoved) listener(step_);
}

void CarController::positionWheelMeshes() {
    for (int i = 0; i < kWheelCount; ++i) {
        if (!m_WheelMeshes[i]) continue;
        engine::Vec3 position;
        engine::Quat rotation;
        m_WheelColliders[i]->getWorldPose(position, rotation);
        m_WheelMeshes[i]->transform().setPosition(position);
        m_WheelMeshes[i]->transform().setRotation(rotation);
    }
}

// Turns part of each small yaw change into the direction of travel, so the car goes where it
// points; never while a wheel is off the ground.
void CarController::SteerHelper() {
    for (engine::WheelCollider* wheel : m_WheelColliders) {
        engine::WheelHit hit;
        wheel->getGroundHit(hit);
        if (inAir(hit)) return;
    }
    const float yaw = m_Rigidbody->transform().eulerAngles().y;
    if (std::abs(m_OldRotation - yaw) < kSteerHelperMaxYawStep) {
        const float turn = (yaw - m_OldRotation) * m_SteerHelper;
        m_Rigidbody->setVelocity(engine::Quat::angleAxis(turn, engine::Vec3::up()) *
                                 m_Rigidbody->velocity());
    }
    m_OldRotation = yaw;
}

void CarController::setDriveTorque(int first, int last, float torque) {
    for (int i = 0; i < kWheelCount; ++i)
        m_WheelColliders[i]->motorTorque = (i >= first && i <= last) ? torque : 0.0f;
}

void CarController::ApplyDrive(float accel, float reverse) {
    switch (m_CarDriveType) {
        case CarDriveType::FrontWheelDrive:
            setDriveTorque(0, 1, accel * m_CurrentTorque / 2.0f);
            break;
        case CarDriveType::RearWheelDrive:
            setDriveTorque(2, 3, accel * m_CurrentTorque / 2.0f);
            break;
        case CarDriveType::FourWheelDrive:
            setDriveTorque(0, 3, accel * m_CurrentTorque / 4.0f);
            break;
    }
    applyReverse(reverse);
}

// Reverse engages only at walking pace or when the car already moves backwards or sideways;
// selected at speed, the car coasts.
void CarController::applyReverse(float reverse) {
    if (rollingForward() || reverse <= 0.0f) return;
    for (engine::WheelCollider* wheel : m_WheelColliders) {
        wheel->brakeTorque = 0.0f;
        wheel->motorTorque = -m_ReverseTorque * reverse;
    }
}

bool CarController::rollingForward() const {
    return CurrentSpeed() > kReverseEngageMph &&
           engine::angleBetween(m_Rigidbody->transform().forward(), m_Rigidbody->velocity()) <
               kRollingForwardAngle;
}

void CarController::CapSpeed() {
    const float v = m_Rigidbody->velocity().magnitude();
    step_.speed = v;

    float unitsPerMetrePerSecond;
    switch (m_SpeedType) {
        case SpeedType::MPH:
            unitsPerMetrePerSecond = units::kMphPerMetrePerSecond;
            break;
        case SpeedType::KPH:
            unitsPerMetrePerSecond = units::kKphPerMetrePerSecond;
            break;
        default:
            return;  // an unknown unit: no cap and no cruise control
    }
    const float speed = v * unitsPerMetrePerSecond;
    // The reverse limit is for backing up: a car still rolling forward when R is selected
    // coasts down from its speed instead of being snapped to 35 at once.
    const float cap = reverseSelected_ && rollingForward() ? TopSpeed : m_Topspeed;
    if (speed > cap)
        m_Rigidbody->setVelocity(m_Rigidbody->velocity().normalized() *
                                 (cap / unitsPerMetrePerSecond));
    holdCruiseSpeed(speed, unitsPerMetrePerSecond);
}

// Cruise control forces the stored speed every step, whatever the pedals say, as long as the
// car is above the threshold and not over its top speed (speed is taken before the cap).
void CarController::holdCruiseSpeed(float speed, float unitsPerMetrePerSecond) {
    if (keys().getInt(keys::CruiseC) != 1) return;
    const float cruise = keys().getFloat(keys::CruiseCSpeed);
    const float threshold =
        m_SpeedType == SpeedType::MPH ? kCruiseThresholdMph : kCruiseThresholdKph;
    if (speed > threshold && speed <= m_Topspeed)
        m_Rigidbody->setVelocity(m_Rigidbody->velocity().normalized() * cruise);
}

// Service brake on all four wheels, but below 0.8 on the front wheels only; the parking
// brake locks the rear wheels.
void CarController::applyBrakes(float handbrake, float parkingbrake) {
    const float serviceTorque = handbrake > 0.0f ? handbrake * m_BrakeTorque : 0.0f;
    for (engine::WheelCollider* wheel : m_WheelColliders) wheel->brakeTorque = serviceTorque;
    if (parkingbrake > 0.0f) {
        m_WheelColliders[2]->brakeTorque = parkingbrake * m_MaxHandbrakeTorque;
        m_WheelColliders[3]->brakeTorque = parkingbrake * m_MaxHandbrakeTorque;
    } else if (handbrake < kFullBrakeInput) {
        m_WheelColliders[2]->brakeTorque = 0.0f;
        m_WheelColliders[3]->brakeTorque = 0.0f;
    }
}

// ---------------------------------------------------------------- gears and revs

// A car without a top speed (missing catalogue) stands still; it must not divide by zero and
// hand NaN revs to the gauges and the engine sound.
float CarController::speedRatio() const {
    return m_Topspeed > 0.0f ? std::abs(CurrentSpeed() / m_Topspeed) : 0.0f;
}

void CarController::CalculateGearFactor() {
    const float band = 1.0f / static_cast<float>(NoOfGears);
    const float target =
        engine::inverseLerp(band * static_cast<float>(m_GearNum),
                            band * static_cast<float>(m_GearNum + 1), speedRatio());
    m_GearFactor =
        engine::clamp01(engine::lerpf(m_GearFactor, target, time().deltaTime * kGearFactorRate));
}

// Each upshift drops the revs to a higher floor within the rev range.
void CarController::CalculateRevs() {
    CalculateGearFactor();
    const float gearShare = static_cast<float>(m_GearNum) / static_cast<float>(NoOfGears);
    const float revRangeMin = ULerp(0.0f, m_RevRangeBoundary, CurveFactor(gearShare));
    const float revRangeMax = ULerp(m_RevRangeBoundary, 1.0f, gearShare);
    revs_ = ULerp(revRangeMin, revRangeMax, m_GearFactor);
    step_.revs = revs_;
}

// Changes at most one gear per step.
void CarController::GearChanging() {
    const float f = speedRatio();
    const float band = 1.0f / static_cast<float>(NoOfGears);
    const int g = m_GearNum;
    step_.downshifted = g >= 1 && f < band * static_cast<float>(g);
    if (step_.downshifted) {
        m_GearNum = g - 1;
        if (sportMode_ && CarPops) popExhaust();
    } else if (f > band * static_cast<float>(g + 1) && m_GearNum < NoOfGears - 1) {
        ++m_GearNum;
    }
    step_.gear = m_GearNum;
}

void CarController::popExhaust() {
    if (random().range(0, kPopOutcomes) != kPopHit) return;
    if (pops) pops->play();
    if (BackFire) startSequence(backfire(false));
}

engine::Sequence CarController::backfire(bool rv) {
    if (rv) co_await engine::WaitSeconds{kFreeRevFlameDelay};
    if (fire) fire->setActive(true);
    co_await engine::WaitSeconds{kFlameDuration};
    if (fire) fire->setActive(false);
}

// ---------------------------------------------------------------- grip

// Pushes along the car's own down direction, growing with speed.
void CarController::AddDownForce() {
    engine::RigidBody* body = wheelBody();
    body->addForce(-body->transform().up() * m_Downforce * body->velocity().magnitude());
}

void CarController::CheckForWheelSpin() {
    for (int i = 0; i < kWheelCount; ++i) {
        engine::WheelHit hit;
        m_WheelColliders[i]->getGroundHit(hit);
        WheelEffects* effects = m_WheelEffects[i];
        if (!effects) continue;
        if (std::abs(hit.forwardSlip) >= m_SlipLimit || std::abs(hit.sidewaysSlip) >= m_SlipLimit) {
            effects->emitTyreSmoke();
            // At most one skid sound starts at a time.
            if (!AnySkidSoundPlaying()) effects->playSkidSound();
        } else {
            if (effects->skidSoundPlaying()) effects->stopSkidSound();
            effects->endSkidTrail();
        }
    }
}

bool CarController::AnySkidSoundPlaying() const {
    return std::any_of(m_WheelEffects.begin(), m_WheelEffects.end(),
                       [](const WheelEffects* e) { return e && e->skidSoundPlaying(); });
}

// Only forward wheel spin cuts torque; the change takes effect in the next step's drive.
void CarController::TractionControl() {
    int first = 0, last = kWheelCount - 1;
    if (m_CarDriveType == CarDriveType::FrontWheelDrive) last = 1;
    if (m_CarDriveType == CarDriveType::RearWheelDrive) first = 2;
    for (int i = first; i <= last; ++i) {
        engine::WheelHit hit;
        m_WheelColliders[i]->getGroundHit(hit);
        AdjustTorque(hit.forwardSlip);
    }
}

void CarController::AdjustTorque(float forwardSlip) {
    if (forwardSlip >= m_SlipLimit && m_CurrentTorque >= 0.0f) {
        m_CurrentTorque -= kTractionStep * m_TractionControl;
    } else {
        m_CurrentTorque += kTractionStep * m_TractionControl;
        m_CurrentTorque = std::min(m_CurrentTorque, m_FullTorqueOverAllWheels);
    }
}

// ---------------------------------------------------------------- helpers

float CarController::CurveFactor(float x) {
    return 1.0f - (1.0f - x) * (1.0f - x);
}

float CarController::ULerp(float from, float to, float t) {
    return (1.0f - t) * from + t * to;
}

engine::RigidBody* CarController::wheelBody() const {
    engine::WheelCollider& wheel = *m_WheelColliders[0];
    if (engine::RigidBody* body = wheel.attachedBody()) return body;
    return wheel.gameObject().getComponentInParent<engine::RigidBody>();
}
