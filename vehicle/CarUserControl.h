#pragma once

#include <cstdint>

#include "state/SpeedUnits.h"
#include "vehicle/CarDriver.h"

namespace engine {
class Animator;
class GameObject;
class Text;
class TextMesh;
}  // namespace engine

class CarController;

// The player's hands on the car, a driver that takes the car's seat when the scene starts.
// Each physics step, asked by the seat, it ramps the gas, derives the brake force from brake
// fade and reads the steering (buttons or on-screen wheel through "Horizontal", or tilt);
// then, in its own turn, it updates the car-mounted displays: steering wheel, speed and gear
// read-outs, active rear wing and removable roof. Bumping into objects tagged "Shake" or
// "NPC" shakes the camera.
class CarUserControl : public CarDriver {
  public:
    static constexpr const char* kSteeringAxis = "Horizontal";

    CarController* m_Car = nullptr;  // found on the same object at start
    float GasInput = 0.0f;
    float BreakInput = 0.0f;
    float ParkInput = 0.0f;
    float acc = 0.0f;  // ramped gas: positive forward, negative reverse
    float bkk = 0.0f;  // brake force after fade
    float MetricsMultiplyer = units::kKphPerMetrePerSecond;
    bool HasSpeedo = false;
    bool HasSteeringWheel = false;
    bool HasGears = false;
    engine::GameObject* SteeringWheel = nullptr;
    engine::TextMesh* Speedometer = nullptr;
    engine::Text* Gears = nullptr;
    std::int32_t Gear = 1;  // gear number shown, from 1
    bool HasWing = false;
    engine::Animator* wing = nullptr;
    bool HasRoof = false;
    engine::GameObject* roof = nullptr;
    engine::GameObject* roofBtn = nullptr;
    std::int32_t roofOk = 0;  // 1 while the roof is off
    float h = 0.0f;           // steering passed to Move

    // Button handler.
    void RoofUpDown();

    void start() override;
    // The signed gas goes to both the accel and the reverse slot.
    bool drive(DriveInput& input) override;
    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;

  private:
    void SetMetrics();
    void carDriveCheck();
    float steeringInput() const;
    void turnSteeringWheel();
    void showSpeed();
    void showGear();
    void WingCheck();
    void RoofCheck();

    std::int32_t steeringMethod_ = 0;
};
