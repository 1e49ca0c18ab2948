#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A box of the given size around the collider's centre.
class BoxCollider : public Collider {
  public:
    Vec3 size = Vec3::one();

  protected:
    std::unique_ptr<ColliderShape> makeShape(Vec3 scale, bool onBody) const override;
};

}  // namespace engine
