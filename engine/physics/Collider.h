#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class PhysicsWorld;
class RigidBody;
struct ColliderShape;

// Base of every shape that collides. A collider moves with the nearest rigid body on its object
// or its parents; without one it is static scenery, which must not move while enabled (give a
// moving object a kinematic RigidBody). Shape values are read when the collider is enabled or
// its body is built: change them while it is disabled.
class Collider : public Component {
  public:
    ~Collider() override;

    // A trigger reports what enters it and pushes nothing.
    bool isTrigger = false;
    Vec3 center;  // shape centre in the object's local space
    // Surface of body contacts (Bullet multiplies the two frictions). Tyres grip by their own
    // friction curves. Merged scenery takes these values per group of equal ones.
    float friction = 0.6f;
    float bounciness = 0.0f;

    // The rigid body this collider moves with, or nullptr for static scenery.
    RigidBody* attachedRigidbody() const;

    void onEnable() override;
    void onDisable() override;

  protected:
    // The Bullet shape for the object's scale, or nullptr (after logging why) when the
    // collider's data makes no shape. onBody: the shape is part of a moving body.
    virtual std::unique_ptr<ColliderShape> makeShape(Vec3 scale, bool onBody) const = 0;
    // Finite primitives are merged with their static neighbours into one shape per area.
    virtual bool mergeable() const { return true; }

  private:
    friend class StaticGeometry;
    friend class TriggerVolumes;
    friend struct PhysicsHandle;
    friend struct PhysicsState;

    enum class Placement { None, Body, Static, Trigger };
    PhysicsWorld* physics_ = nullptr;
    uint32_t id_ = 0;
    Placement placement_ = Placement::None;
    RigidBody* placedOn_ = nullptr;
};

}  // namespace engine
