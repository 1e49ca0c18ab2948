#include "vehicle/SmoothSteering.h"

#include "engine/core/World.h"
#include "engine/core/input/Input.h"

namespace {

// Values this far out were not set by the buttons; they and values near centre snap to 0.
constexpr float kOutOfRange = 1.2f;
constexpr float kCentreSnap = 0.05f;
constexpr float kFullLock = 1.0f;

}  // namespace

void SmoothSteering::start() {
    if (auto* input = world().findService<engine::Input>()) {
        axis = &input->registerAxis(axisName);
        axis->update(0.0f);
    } else {
        log().error("SmoothSteering: no input service, the steering buttons do nothing");
    }
}

void SmoothSteering::pressSteer(std::int32_t dir) {
    steer = 1;
    direction = dir;
}

void SmoothSteering::dePressSteer() {
    steer = 0;
}

void SmoothSteering::update() {
    keyboard();
    if (!axis) return;
    float v = axis->value();
    if (steer == 0) v = returnToCentre(v);
    if (steer == 1 && v > -kFullLock && v < kFullLock)
        v += steerSpeed * static_cast<float>(direction);
    axis->update(v);
}

// Towards centre by the side the wheel is on: after a quick left-right flick the last
// direction pressed is right while the wheel is still left of centre.
float SmoothSteering::returnToCentre(float v) const {
    if (v < -kOutOfRange || v > kOutOfRange || (v > -kCentreSnap && v < kCentreSnap)) return 0.0f;
    return v > 0.0f ? v - steerSpeedBack : v + steerSpeedBack;
}

void SmoothSteering::keyboard() {
    const auto* input = world().findService<engine::Input>();
    if (!input) return;
    using engine::KeyCode;
    if (input->getKeyDown(KeyCode::E)) pressSteer(1);
    if (input->getKeyUp(KeyCode::E)) dePressSteer();
    if (input->getKeyDown(KeyCode::Q)) pressSteer(-1);
    if (input->getKeyUp(KeyCode::Q)) dePressSteer();
}
