/*
 * One value, rotateNeedles, drives the needles, wheels and read-outs. update() adds frame time to
 * it while frontLightsOn is set and subtracts it otherwise; the sequence started by onEnable()
 * flips that flag and so reverses the swing. start() has to record the needles' resting angles
 * before update() uses them, because each needle keeps its recorded x and y.
 */
#include "vehicle/CarComponents.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"

namespace {

void show(engine::GameObject* object, bool on) {
    if (object) object->setActive(on);
}

// The read-outs show whole numbers, cut towards zero.
std::string wholeNumber(float value) {
    return std::to_string(static_cast<int>(value));
}

}  // namespace

void CarComponents::start() {
    blink = frontLightsOn = brakeEffectsOn = true;
    if (SpeedNeedle) speedAngles_ = SpeedEulers = SpeedNeedle->localEulerAngles();
    if (RpmNeedle) rpmAngles_ = RpmdEulers = RpmNeedle->localEulerAngles();
}

// Hiding the model ends its sequences: the lamps take up their blinking again whenever it is
// shown, or the swing would run one way for ever.
void CarComponents::onEnable() {
    // Two running sequences would both flip the flags, so the old one is ended first.
    stopAllSequences();
    startSequence(blinkLamps(kBlinkInterval));
}

// Hidden 1.5 s into a swing, the lamps next toggle after 2 - 1.5 = 0.5 s.
engine::Sequence CarComponents::blinkLamps(float interval) {
    for (;;) {
        // After a pause the swing goes on where it stopped, between about 0 and 2.
        co_await engine::WaitSeconds{std::max(0.0f, interval - sinceToggle_)};
        frontLightsOn = !frontLightsOn;
        brakeEffectsOn = !brakeEffectsOn;
        // Without this reset the next wait would come out near zero.
        sinceToggle_ = 0.0f;
    }
}

void CarComponents::update() {
    const float dt = time().deltaTime;
    if (blink) {
        sinceToggle_ += dt;
        showLamps();
        rotateNeedles += frontLightsOn ? dt : -dt;
    }
    // The share of the remaining gap closed this frame: 0.02 at a 0.02 s frame and smoothing 1.
    const float weight = dt * _NeedleSmoothing;
    if (SpeedNeedle)
        followNeedle(*SpeedNeedle, speedAngles_, SpeedEulers, SpeedNeedleRotateRange, weight,
                     rotateNeedles);
    if (RpmNeedle)
        followNeedle(*RpmNeedle, rpmAngles_, RpmdEulers, RpmNeedleRotateRange, weight,
                     rotateNeedles);
    if (steeringWheel) turnSteering(dt * kTurnFollowRate);
    showReadouts();
}

void CarComponents::showLamps() {
    show(frontLightEffects, frontLightsOn);
    show(brakeEffects, brakeEffectsOn);
}

void CarComponents::followNeedle(engine::Transform& needle, engine::Vec3& angles,
                                 engine::Vec3 recorded, engine::Vec2 range, float weight,
                                 float value) {
    // The value climbs to about 2 but is clamped at 1, so the target stays at range.y for the
    // upper half of the swing.
    const engine::Vec3 target{recorded.x, recorded.y,
                              engine::lerpf(range.x, range.y, engine::clamp01(value))};
    // Clamping the weight makes a long frame land on the target instead of overshooting it.
    angles = engine::lerp(angles, target, engine::clamp01(weight));
    needle.setLocalEulerAngles(angles);
}

void CarComponents::turnSteering(float weight) {
    const engine::Vec3 wheel = steeringWheel->localEulerAngles();
    // Not clamped, unlike the needles: at rotateNeedles 2 the target is 30 degrees, and -30 for
    // the front wheels.
    const engine::Quat wheelTarget =
        engine::Quat::euler(wheel.x, wheel.y, rotateNeedles * kSteeringWheelTurn);
    steeringWheel->setLocalRotation(
        engine::Quat::slerp(steeringWheel->localRotation(), wheelTarget, weight));

    // Without the left wheel there are no angles to copy, so the right one stays still too.
    if (!wheel_FL) return;
    // Both front wheels head for the left wheel's angles, read before either turns.
    const engine::Vec3 left = wheel_FL->localEulerAngles();
    const engine::Quat steer = engine::Quat::euler(left.x, rotateNeedles * kFrontWheelTurn, left.z);
    for (engine::Transform* w : {wheel_FL, wheel_FR})
        if (w) w->setLocalRotation(engine::Quat::slerp(w->localRotation(), steer, weight));
}

// At rotateNeedles 1.5 these show 150 and 1500.
void CarComponents::showReadouts() {
    if (txtSpeed) txtSpeed->text = wholeNumber(rotateNeedles * 100.0f);
    if (txtRPM) txtRPM->text = wholeNumber(rotateNeedles * 1000.0f);
    if (sliderRPM) sliderRPM->setValue(rotateNeedles * 1000.0f);
}
