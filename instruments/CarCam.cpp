/*
 * Moves a camera rig in one of two ways: as a child of the car, or detached and chasing it
 * smoothly. Touching sets timeLeft to secBack, and lifting the finger starts a countdown; the rig
 * stays attached until that runs out. Then it returns to the inside view or the chase. The touch
 * and reset requests arrive through the key store, and fixedUpdate reads them before it picks a
 * way.
 */
#include "instruments/CarCam.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "state/Keys.h"

namespace {
constexpr float kCountdownTick = 1.0f;  // seconds per tick of the hold
}

void CarCam::start() {
    rootNode = &gameObject();
    car = rootNode->parent();
    if (car && !carPhysics) carPhysics = car->getComponent<engine::RigidBody>();
    detachFromCar();
    Ok = 0;
    stopCountdown();
    timeLeft = 0;
    keys().setInt(keys::CamTouched, 0);
}

void CarCam::fixedUpdate() {
    if (!car) return;
    // The order matters: with a finger still down, followTouch refills the time that a reset has
    // just cleared, so the hold goes on.
    ResCam();
    followTouch();
    if (timeLeft > 0) {
        attachToCar();
        return;
    }
    // The countdown keeps ticking after the hold ends, so the value is brought back to 0 here.
    timeLeft = 0;
    keys().setInt(keys::CamTouched, 0);
    if (insideCam) {
        attachToCar();
        lookAlongTheNose();
    } else {
        ResetCam();
    }
}

void CarCam::ResCam() {
    if (keys().getInt(keys::CamRes) != 1) return;
    timeLeft = 0;
    keys().setInt(keys::CamRes, 0);
}

void CarCam::followTouch() {
    std::int32_t touch = keys().getInt(keys::Touch);
    if (touch == 1) {
        stopCountdown();
        timeLeft = secBack;
        Ok = 0;
    } else if (touch == 0 && Ok == 0) {
        // Ok lets the countdown start once per release; restarting it at each step would never let
        // a tick finish.
        startCountdown();
        Ok = 1;
    }
}

void CarCam::ResetCam() {
    detachFromCar();
    engine::Transform& rig = rootNode->transform();
    const engine::Transform& target = car->transform();
    float dt = time().fixedDeltaTime;
    // A stickiness of 10 with a step of 0.02 s closes 0.2 of the gap; the clamp prevents
    // overshooting.
    rig.setPosition(
        engine::lerp(rig.position(), target.position(), engine::clamp01(cameraStickiness * dt)));
    engine::Vec3 velocity = carPhysics ? carPhysics->velocity() : engine::Vec3{};
    // A very slow car has no steady direction of travel, so its nose is used instead.
    engine::Vec3 look =
        velocity.magnitude() < rotationThreshold ? target.forward() : velocity.normalized();
    engine::Quat wanted = engine::Quat::lookRotation(look, engine::Vec3::up());
    rig.setRotation(
        engine::Quat::slerp(rig.rotation(), wanted, engine::clamp01(cameraRotationSpeed * dt)));
    keys().setInt(keys::CamTouched, 0);
}

void CarCam::Refresh() {
    detachFromCar();
    stopCountdown();
    Ok = 0;
    timeLeft = 0;
}

engine::Sequence CarCam::LoseTime() {
    for (;;) {
        co_await engine::WaitSeconds{kCountdownTick};
        --timeLeft;
    }
}

void CarCam::startCountdown() {
    stopCountdown();
    countdown_ = startSequence(LoseTime());
}

void CarCam::stopCountdown() {
    if (countdown_ != 0) stopSequence(countdown_);
    countdown_ = 0;
}

void CarCam::attachToCar() {
    if (rootNode && car && rootNode->parent() != car) rootNode->setParent(car, true);
}

void CarCam::detachFromCar() {
    if (rootNode && rootNode->parent()) rootNode->setParent(nullptr, true);
}

void CarCam::lookAlongTheNose() {
    rootNode->transform().setRotation(
        engine::Quat::lookRotation(car->transform().forward(), engine::Vec3::up()));
}
