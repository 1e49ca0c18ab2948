#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// Endless flat ground through the object's position, facing the object's up. Static only:
// the best ground for open areas (exact rays, nothing to tunnel through).
class PlaneCollider : public Collider {
  protected:
    std::unique_ptr<ColliderShape> makeShape(Vec3 scale, bool onBody) const override;
    bool mergeable() const override { return false; }
};

}  // namespace engine
