/*
 * Holds an object's pose relative to its parent and derives world values on demand. Only the three
 * local fields are stored; the world getters, axes and direction helpers build on rotation() and
 * position(), which go through the owner's parent. World setters end in the same local fields, so
 * there is no second copy to keep in step.
 */
#pragma once

#include "engine/core/Math.h"

namespace engine {

class GameObject;

// Position, rotation and scale of an object relative to its parent.
class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    void setLocalPosition(Vec3 p) { localPosition_ = p; }
    // Normalizing here keeps rounding errors from building up over repeated rotate() calls.
    void setLocalRotation(Quat q) { localRotation_ = q.normalized(); }
    void setLocalScale(Vec3 s) { localScale_ = s; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalEulerAngles(Vec3 degrees) { localRotation_ = Quat::euler(degrees); }

    Vec3 position() const;
    Quat rotation() const;
    void setPosition(Vec3 world);
    void setRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::forward(); }
    Vec3 up() const { return rotation() * Vec3::up(); }
    Vec3 right() const { return rotation() * Vec3::right(); }

    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;
    // Applies rotation only, so position and scale have no effect on a direction.
    Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(Vec3 world) const { return rotation().inverse() * world; }

    void translate(Vec3 worldOffset) { setPosition(position() + worldOffset); }
    void rotate(Vec3 localEulerDegrees) {
        // Multiplying on the right turns the object about its own axes, not the parent's.
        setLocalRotation(localRotation_ * Quat::euler(localEulerDegrees));
    }
    void lookAt(Vec3 target, Vec3 up = Vec3::up());

    GameObject& gameObject() const { return owner_; }

  private:
    const Transform* parentTransform() const;

    // A reference, so the owner must outlive this transform.
    GameObject& owner_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::one();
};

}  // namespace engine
