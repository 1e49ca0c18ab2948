#include "scenes/prefabs/FollowCamera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::Vec3;

void FollowCamera::start() {
    if (!target) return;
    transform().setPosition(placeBehind());
    lookAtTarget();
}

void FollowCamera::lateUpdate() {
    if (!target) return;
    // Closes the same fraction of the gap each second, whatever the frame rate.
    float t = 1.0f - std::exp(-followRate * time().deltaTime);
    transform().setPosition(engine::lerp(transform().position(), placeBehind(), t));
    lookAtTarget();
}

Vec3 FollowCamera::placeBehind() const {
    const engine::Transform& car = target->transform();
    Vec3 heading = car.forward();
    heading.y = 0.0f;
    // A car pointing straight up or down keeps the camera where it was headed before.
    heading = heading.sqrMagnitude() > 1e-6f ? heading.normalized() : Vec3::forward();
    return car.position() - heading * distance + Vec3::up() * height;
}

void FollowCamera::lookAtTarget() {
    transform().lookAt(target->transform().position() + Vec3::up() * lookHeight);
}
