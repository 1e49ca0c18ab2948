#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A capsule around the collider's centre. height is the full length including both caps,
// along the local axis given by direction (0 = X, 1 = Y, 2 = Z).
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

  protected:
    std::unique_ptr<ColliderShape> makeShape(Vec3 scale, bool onBody) const override;
};

}  // namespace engine
