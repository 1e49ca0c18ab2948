#include "vehicle/CarUserControl.h"

#include <cmath>
#include <string>

#include "engine/core/CameraShaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Text.h"
#include "state/Keys.h"
#include "vehicle/CarController.h"
#include "vehicle/Gearbox.h"

namespace {

// Gas ramp per physics step: normal mode stops at 0.55 (and ends just above),
// sport mode at full throttle, reverse at full reverse.
constexpr float kNormalRamp = 0.01f;
constexpr float kNormalLimit = 0.55f;
constexpr float kSportRamp = 0.05f;
constexpr float kFullGas = 1.0f;
constexpr float kReverseRamp = 0.05f;
// Brake force = 1 - fade / 1.2: full fade leaves a sixth of the brakes.
constexpr float kFadeDivisor = 1.2f;

constexpr std::int32_t kTilt = 2;
constexpr float kTiltDeadZone = 0.04f;
constexpr float kTiltGain = 1.6f;  // full lock at a tilt of 0.625 g

constexpr float kWheelTurnDegrees = 200.0f;  // steering-wheel turn at full lock
constexpr float kSpeedoMinimum = 0.5f;       // m/s below which the read-out shows 0
constexpr float kWingRaiseKph = 120.0f;

// Bumping into these shakes the camera.
constexpr const char* kShakeTags[] = {"Shake", "NPC"};
constexpr float kShakeMagnitude = 4.0f;
constexpr float kShakeRoughness = 4.0f;
constexpr float kShakeFadeIn = 0.1f;
constexpr float kShakeFadeOut = 1.0f;

}  // namespace

void CarUserControl::start() {
    m_Car = gameObject().getComponent<CarController>();
    if (!m_Car) log().error("CarUserControl: no CarController on " + gameObject().name());
    takeSeat();
    steeringMethod_ = keys().getInt(keys::Steering);
    SetMetrics();
    RoofCheck();
}

void CarUserControl::SetMetrics() {
    MetricsMultiplyer = keys().getInt(keys::Metrics) == 0 ? units::kKphPerMetrePerSecond
                                                          : units::kMphPerMetrePerSecond;
}

bool CarUserControl::drive(DriveInput& input) {
    carDriveCheck();
    GasInput = acc;
    BreakInput = bkk;
    ParkInput = static_cast<float>(keys().getInt(keys::HandB));
    h = steeringInput();
    input = {h, GasInput, GasInput, BreakInput, ParkInput};
    return true;
}

// After the seat's turn, so the displays show this step's drive.
void CarUserControl::fixedUpdate() {
    if (HasSteeringWheel) turnSteeringWheel();
    if (HasSpeedo) showSpeed();
    if (HasGears) showGear();
    WingCheck();
    RoofCheck();
}

// Leaving sport mode with the pedal held keeps the higher gas: the normal ramp
// only adds.
void CarUserControl::carDriveCheck() {
    std::int32_t pedal = keys().getInt(keys::Acc);
    if (pedal == 1) {
        if (keys().getInt(keys::Sport) == 1) {
            if (acc < kFullGas) acc += kSportRamp;
        } else if (acc < kNormalLimit) {
            acc += kNormalRamp;
        }
    } else if (pedal == -1) {
        if (acc > -kFullGas) acc -= kReverseRamp;
    } else {
        acc = 0.0f;
    }
    bkk =
        keys().getInt(keys::Brk) >= 1 ? 1.0f - keys().getFloat(keys::BrkFade) / kFadeDivisor : 0.0f;
}

// Not clamped: Move clamps to [-1, 1].
float CarUserControl::steeringInput() const {
    const auto* input = world().findService<engine::Input>();
    if (!input) return 0.0f;
    if (steeringMethod_ == kTilt) {
        float x = input->acceleration().x;
        return std::abs(x) > kTiltDeadZone ? x * kTiltGain : 0.0f;
    }
    return input->getAxis(kSteeringAxis);
}

void CarUserControl::turnSteeringWheel() {
    if (!SteeringWheel) return;
    engine::Vec3 car = transform().eulerAngles();
    float ownPitch = SteeringWheel->transform().eulerAngles().x;
    SteeringWheel->transform().setEulerAngles({ownPitch, car.y, car.z - kWheelTurnDegrees * h});
}

void CarUserControl::showSpeed() {
    if (!Speedometer) return;
    float speed = keys().getFloat(keys::CarSpeed);
    Speedometer->text = speed > kSpeedoMinimum
                            ? std::to_string(engine::roundToInt(speed * MetricsMultiplyer))
                            : "0";
}

void CarUserControl::showGear() {
    std::int32_t gear = keys().getInt(keys::Gear);
    Gear = gear >= 1 ? gear + 1 : 1;
    if (!Gears) return;
    std::int32_t position = keys().getInt(keys::Drive);
    if (position == static_cast<std::int32_t>(GearPosition::Drive))
        Gears->text = (keys().getInt(keys::Sport) != 0 ? "S" : "D") + std::to_string(Gear);
    else if (position == static_cast<std::int32_t>(GearPosition::Reverse))
        Gears->text = "R";
    else
        Gears->text = "N";
}

void CarUserControl::WingCheck() {
    if (!HasWing || !wing) return;
    float kph = keys().getFloat(keys::CarSpeed) * units::kKphPerMetrePerSecond;
    wing->setBool(engine::Animator::kDefaultFlag, kph > kWingRaiseKph);
}

// Every step, so the roof button stays visible on roofed cars.
void CarUserControl::RoofCheck() {
    if (HasRoof && roofBtn) roofBtn->setActive(true);
}

void CarUserControl::RoofUpDown() {
    bool removed = roofOk != 0;
    if (roof) roof->setActive(removed);
    roofOk = removed ? 0 : 1;
}

void CarUserControl::onCollisionEnter(const engine::Collision& collision) {
    if (!collision.other) return;
    for (const char* tag : kShakeTags) {
        if (!collision.other->compareTag(tag)) continue;
        if (auto* shaker = engine::CameraShaker::find(gameObject().scene()))
            shaker->shakeOnce(kShakeMagnitude, kShakeRoughness, kShakeFadeIn, kShakeFadeOut);
        return;
    }
}
