/*
 * Converts between an object's local pose and world space by walking up the parent chain. Getters
 * recurse to the root on each call and cache nothing, so a parent's move shows in its children at
 * once and the cost grows with depth. World setters take the parent's part out and store only
 * local values.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

const Transform* Transform::parentTransform() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = parentTransform();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    const Transform* p = parentTransform();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parentTransform();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

void Transform::setRotation(Quat world) {
    const Transform* p = parentTransform();
    localRotation_ = (p ? p->rotation().inverse() * world : world).normalized();
}

// Multiplies scales axis by axis and ignores rotation, so it is only approximate when a rotated
// child sits under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    const Transform* p = parentTransform();
    Vec3 s = localScale_;
    if (p) {
        Vec3 ps = p->lossyScale();
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    Vec3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
    // Scale, then rotate, then move; inverseTransformPoint undoes these in reverse. Unrotated,
    // with scale 2 and position x = 1, local x = 3 becomes 7.
    Vec3 inParent = localPosition_ + localRotation_ * scaled;
    const Transform* p = parentTransform();
    return p ? p->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform* p = parentTransform();
    Vec3 inParent = p ? p->inverseTransformPoint(world) : world;
    Vec3 unrotated = localRotation_.inverse() * (inParent - localPosition_);
    // An axis scaled to 0 cannot be inverted; it gives 0 rather than infinity or NaN.
    auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {safeDiv(unrotated.x, localScale_.x), safeDiv(unrotated.y, localScale_.y),
            safeDiv(unrotated.z, localScale_.z)};
}

void Transform::lookAt(Vec3 target, Vec3 up) {
    Vec3 dir = target - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays.
    if (dir.sqrMagnitude() > 1e-12f) setRotation(Quat::lookRotation(dir, up));
}

}  // namespace engine
