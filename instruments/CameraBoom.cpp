/*
 * Each late update returns the boom to its rest place, measures the pivot-to-camera line there,
 * then shifts the boom towards the pivot by the share given up.
 */
#include "instruments/CameraBoom.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace {
constexpr float kShortestLine = 0.01f;  // m; a camera on its pivot has no line to clear
}

void CameraBoom::start() {
    physics_ = world().findService<engine::PhysicsWorld>();
    reach_ = 1.0f;
}

void CameraBoom::lateUpdate() {
    if (!car || !eye || !physics_) return;
    // Without this reset, the line would start from last frame's shortened place and the shifts
    // would build up.
    transform().setLocalPosition(engine::Vec3::zero());  // the camera at its place in the rig
    const engine::Vec3 pivot = car->transform().position() + engine::Vec3::up() * pivotHeight;
    const engine::Vec3 line = eye->transform().position() - pivot;
    const float length = line.magnitude();
    if (length < kShortestLine) return;
    const float clear = clearShare(pivot, line, length);
    const float letOut = reach_ + kLetOutSpeed * time().deltaTime / length;
    reach_ = clear < reach_ ? clear : std::min(clear, letOut);
    transform().setPosition(transform().position() - line * (1.0f - reach_));
}

float CameraBoom::clearShare(engine::Vec3 pivot, engine::Vec3 line, float length) const {
    engine::RaycastHit hit;
    if (!physics_->raycastScenery(pivot, line, length + clearance, hit)) return 1.0f;
    // On a 5 m line with 0.4 m clearance, a hit at 2.4 m gives (2.4 - 0.4) / 5 = 0.4.
    return std::clamp((hit.distance - clearance) / length, 0.0f, 1.0f);
}
