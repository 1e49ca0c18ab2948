#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Triangles in the object's local space: three indices per triangle into vertices. Static
// scenery uses the exact triangles; on a moving body the mesh collides as its convex hull.
class MeshCollider : public Collider {
  public:
    std::vector<Vec3> vertices;
    std::vector<int> indices;

  protected:
    std::unique_ptr<ColliderShape> makeShape(Vec3 scale, bool onBody) const override;
    bool mergeable() const override { return false; }
};

}  // namespace engine
