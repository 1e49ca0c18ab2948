#include "instruments/CameraTouch.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "state/Keys.h"

void CameraTouch::start() {
    car = gameObject().parent();
    keys().deleteKey(keys::CamRes);
    // A finger on the touch area when the last level ended never lifted there; without this
    // the chase camera of the new level would hold until the area is touched again.
    keys().setInt(keys::Touch, 0);
    rotY.assign(Cam.size(), 0.0f);
}

void CameraTouch::fixedUpdate() {
    // One yaw per orbit camera, also for a camera the scene adds later.
    if (rotY.size() != Cam.size()) rotY.resize(Cam.size(), 0.0f);
    touchMotion();
    CamResCheck();
}

void CameraTouch::touchMotion() {
    const auto* input = world().findService<engine::Input>();
    if (!input) return;
    for (const engine::Touch& touch : input->touches()) {
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                initTouch = touch;
                break;
            case engine::TouchPhase::Moved:
                turnBy(initTouch.position.x - touch.position.x);
                break;
            case engine::TouchPhase::Ended:
                initTouch = engine::Touch{};
                break;
            default:
                break;
        }
    }
}

void CameraTouch::turnBy(float dragPixels) {
    for (float& yaw : rotY) yaw -= dragPixels * time().fixedDeltaTime * rotSpeed * dir;
    if (keys().getInt(keys::Touch) != 1) return;
    for (size_t j = 0; j < Cam.size(); ++j) {
        if (!Cam[j]) continue;
        engine::Vec3 euler = Cam[j]->transform().eulerAngles();
        Cam[j]->transform().setEulerAngles({euler.x, rotY[j], euler.z});
    }
}

void CameraTouch::CamResCheck() {
    if (keys().getInt(keys::CamTouched) != 0 || !car) return;
    float heading = car->transform().eulerAngles().y;
    for (float& yaw : rotY) yaw = heading;
}

void CameraTouch::TouchOnOff(int touched) {
    keys().setInt(keys::Touch, touched);
}
