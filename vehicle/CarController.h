#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "vehicle/DriveStep.h"

namespace engine {
class AudioSource;
class GameObject;
class RigidBody;
class WheelCollider;
}  // namespace engine

class WheelEffects;

// Values are kept in scene configuration and compared as integers.
enum class CarDriveType : std::int32_t {
    FrontWheelDrive = 0,
    RearWheelDrive = 1,
    FourWheelDrive = 2
};
// Unit of the top speed and of the cruise-control threshold.
enum class SpeedType : std::int32_t { MPH = 0, KPH = 1 };

// Turns driver inputs into forces on a four-wheeled car. Wheels 0 and 1 are the steered front
// wheels, 2 and 3 the rear wheels that the parking brake locks. The class is the same whoever
// drives: drivers reach it through its DriverSeat (see CarDriver) and Move; what only the
// player's car does (the catalogue, the gearbox keys, the dashboard keys) is PlayerCar's.
class CarController : public engine::Component {
  public:
    static constexpr int kWheelCount = 4;

    // ---- Set on the car in the scene ----
    bool AI = false;        // a computer opponent's car: 21 % stronger than its scene values
    bool CarPops = false;   // exhaust pops on downshifts in sport mode
    bool BackFire = false;  // a pop also shows the exhaust flame
    engine::GameObject* fire = nullptr;
    engine::AudioSource* pops = nullptr;
    engine::AudioSource* NeutralRev = nullptr;
    std::int32_t CurrentCar = 0;  // catalogue index of this car
    CarDriveType m_CarDriveType = CarDriveType::FourWheelDrive;
    std::array<engine::WheelCollider*, kWheelCount> m_WheelColliders{};
    std::array<engine::GameObject*, kWheelCount> m_WheelMeshes{};
    std::array<WheelEffects*, kWheelCount> m_WheelEffects{};
    engine::Vec3 m_CentreOfMassOffset;
    float m_MaximumSteerAngle = 25.0f;  // degrees at full steering input
    float m_SteerHelper = 0.0f;         // 0 pure physics, 1 the velocity follows the body
    float m_TractionControl = 0.0f;     // 0 to 1
    float m_FullTorqueOverAllWheels = 0.0f;
    float m_ReverseTorque = 0.0f;  // per wheel at full reverse input
    float m_MaxHandbrakeTorque = 0.0f;
    float m_Downforce = 100.0f;  // force per metre per second of speed
    SpeedType m_SpeedType = SpeedType::KPH;
    float m_Topspeed = 200.0f;  // in m_SpeedType units
    std::int32_t NoOfGears = 7;
    float m_RevRangeBoundary = 1.0f;
    float m_SlipLimit = 0.3f;
    float m_BrakeTorque = 0.0f;  // per wheel at full brake input

    // ---- Kept by the car ----
    float m_SteerAngle = 0.0f;  // degrees, applied in the last Move
    std::int32_t m_GearNum = 0;
    float m_GearFactor = 0.0f;   // smoothed position of the speed within the gear's band
    float m_OldRotation = 0.0f;  // body yaw at the last grounded step
    float m_CurrentTorque = 0.0f;
    engine::RigidBody* m_Rigidbody = nullptr;

  private:
    float brakeInput_ = 0.0f;  // BrakeInput()
    float revs_ = 0.0f;        // Revs()
    float accelInput_ = 0.0f;  // AccelInput()

  public:
    // Base values captured at start-up.
    float Horsepower = 0.0f;
    std::int32_t Gears = 0;
    float TopSpeed = 0.0f;
    float StartDownforce = 0.0f;

    // Speed of the body, always in miles per hour whatever m_SpeedType says.
    float CurrentSpeed() const;
    float MaxSpeed() const { return m_Topspeed; }
    float Revs() const { return revs_; }
    float AccelInput() const { return accelInput_; }
    // The reverse input of the last Move.
    float BrakeInput() const { return brakeInput_; }
    float CurrentSteerAngle() const { return m_SteerAngle; }

    // The only way to drive the car. footbrake carries the reverse demand (a negative value
    // reverses), handbrake is the service brake on all four wheels, parkingbrake locks the
    // rear wheels.
    void Move(float steering, float accel, float footbrake, float handbrake, float parkingbrake);
    // Called at the end of every Move with what it did.
    std::vector<std::function<void(const DriveStep&)>> onMoved;

    // ---- The car's gearbox, worked by whoever owns the car (the player's car each step) ----
    // Sport mode: 20 % more torque and downforce than the base values and, where CarPops is
    // set, exhaust pops on downshifts. Off gives back the base values.
    void setSportMode(bool on);
    // Reverse keeps one gear and a top speed of 35; off (drive or neutral) gives back the
    // base gears and top speed.
    void selectReverse(bool reverse);
    // One blip of the throttle in neutral: the free-rev sound, the flame half a second later.
    void freeRev();

    void start() override;

  private:
    void positionWheelMeshes();
    void SteerHelper();
    void ApplyDrive(float accel, float reverse);
    void applyReverse(float reverse);
    // Faster than walking pace and heading within 50 degrees of the direction of travel.
    bool rollingForward() const;
    void CapSpeed();
    void holdCruiseSpeed(float speed, float unitsPerMetrePerSecond);
    void applyBrakes(float handbrake, float parkingbrake);
    void CalculateGearFactor();
    void CalculateRevs();
    void GearChanging();
    void popExhaust();
    void AddDownForce();
    void CheckForWheelSpin();
    void TractionControl();
    void AdjustTorque(float forwardSlip);
    bool AnySkidSoundPlaying() const;
    engine::Sequence backfire(bool rv);
    static float CurveFactor(float x);  // 1 - (1 - x)^2: rises fast, then flattens towards 1
    static float ULerp(float from, float to, float t);  // linear, without clamping

    // CurrentSpeed over m_Topspeed, the ratio the gear and rev model works on.
    float speedRatio() const;
    engine::RigidBody* wheelBody() const;
    void setDriveTorque(int first, int last, float torque);

    bool reverseSelected_ = false;  // selectReverse(true)
    bool sportMode_ = false;        // setSportMode(true)
    DriveStep step_;                // what the Move under way has done so far
};
