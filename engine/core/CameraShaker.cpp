/*
 * Keeps a list of running shakes and, in each lateUpdate, adds up their offsets and places the
 * object relative to its saved rest pose. The first shake saves that pose; the end of the last
 * one, or disabling the component, restores it.
 */
#include "engine/core/CameraShaker.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"

namespace engine {

namespace {
// A gamepad rumbles with the shake: a collision's shake of magnitude 4 rumbles at 0.6.
constexpr float kRumblePerMagnitude = 0.15f;
constexpr float kHighFrequencyShare = 0.5f;  // mostly the heavy motor: a thud, not a buzz
}  // namespace

CameraShake& CameraShaker::shakeOnce(float magnitude, float roughness, float fadeInTime,
                                     float fadeOutTime) {
    if (Input* input = world().findService<Input>()) {
        // The magnitude's sign is dropped for the rumble: 4 and -4 both give 0.6 on one motor and
        // 0.3 on the other.
        float strength = std::abs(magnitude) * kRumblePerMagnitude;
        input->rumble(strength, strength * kHighFrequencyShare, fadeInTime + fadeOutTime);
    }
    // Saved only when nothing is shaking; during a shake the local pose already holds an offset,
    // which would become part of the rest pose.
    if (shakes_.empty()) {
        restPosition_ = transform().localPosition();
        restRotation_ = transform().localRotation();
    }
    shakes_.emplace_back(magnitude, roughness, fadeInTime, fadeOutTime, random());
    // The reference points into the vector, so a later shakeOnce or the clean-up in lateUpdate can
    // invalidate it.
    return shakes_.back();
}

CameraShaker* CameraShaker::find(const Scene& scene) {
    for (Component* c : scene.components())
        if (auto* shaker = dynamic_cast<CameraShaker*>(c); shaker && shaker->isActiveAndEnabled())
            return shaker;
    return nullptr;
}

void CameraShaker::lateUpdate() {
    if (shakes_.empty()) return;
    ShakeOffset total;
    for (CameraShake& shake : shakes_) {
        ShakeOffset offset = shake.update(time().deltaTime);
        total.position += offset.position;
        total.rotation += offset.rotation;
    }
    // Removed after the sum, so a shake's last update still counts, by then faded to zero.
    std::erase_if(shakes_, [](const CameraShake& s) { return s.finished(); });
    if (shakes_.empty())
        returnToRest();
    else
        applyOffset(total);
}

void CameraShaker::onDisable() {
    if (shakes_.empty()) return;
    shakes_.clear();
    returnToRest();
}

void CameraShaker::applyOffset(const ShakeOffset& offset) {
    // Written from the rest pose and not the current one, so offsets do not build up from frame to
    // frame.
    transform().setLocalPosition(restPosition_ + offset.position);
    transform().setLocalRotation(restRotation_ * Quat::euler(offset.rotation));
}

void CameraShaker::returnToRest() {
    transform().setLocalPosition(restPosition_);
    transform().setLocalRotation(restRotation_);
}

}  // namespace engine
