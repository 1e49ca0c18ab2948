#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class GameObject;
class RigidBody;
}  // namespace engine

// The chase rig behind the player's car. It chases (smoothly follows the car, looking along
// its travel) unless a touch on the camera area holds it: while the finger is down, and for
// `secBack` seconds after it lifts, the rig rides with the car wherever the drag left it.
// A view change ends a hold at once.
class CarCam : public engine::Component {
  public:
    // ---- Set in the scene (the rig starts as a child of the car) ----
    bool insideCam = false;            // the interior view's rig: looks along the car's nose
    float rotationThreshold = 1.0f;    // m/s: slower, the rig looks along the nose
    float cameraStickiness = 10.0f;    // position smoothing rate, per second
    float cameraRotationSpeed = 5.0f;  // rotation smoothing rate, per second
    std::int32_t secBack = 5;          // seconds the view holds after the finger lifts

    // ---- Kept by the rig ----
    engine::GameObject* rootNode = nullptr;
    engine::GameObject* car = nullptr;
    engine::RigidBody* carPhysics = nullptr;
    std::int32_t timeLeft = 0;  // seconds of hold left
    std::int32_t Ok = 0;        // 1 while the countdown runs

    void ResCam();
    void ResetCam();
    // Bound to an interface action: drops the hold and detaches the rig.
    void Refresh();
    engine::Sequence LoseTime();

    void start() override;
    void fixedUpdate() override;

  private:
    void followTouch();
    void startCountdown();
    void stopCountdown();
    void attachToCar();
    void detachFromCar();
    void lookAlongTheNose();

    engine::SequenceId countdown_ = 0;
};
