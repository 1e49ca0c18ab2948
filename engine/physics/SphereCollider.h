#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A sphere around the collider's centre; the largest scale axis scales its radius.
class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

  protected:
    std::unique_ptr<ColliderShape> makeShape(Vec3 scale, bool onBody) const override;
};

}  // namespace engine
