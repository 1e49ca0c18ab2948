#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// Terrain from a grid of heights. The object's position is the grid's first corner; sample
// (i, j) lies at local (i × cellSize, heights[j × width + i], j × cellSize), i along +X, j
// along +Z. Static scenery only.
class HeightfieldCollider : public Collider {
  public:
    int width = 0;  // samples along X
    int depth = 0;  // samples along Z
    float cellSize = 1.0f;
    std::vector<float> heights;

  protected:
    std::unique_ptr<ColliderShape> makeShape(Vec3 scale, bool onBody) const override;
    bool mergeable() const override { return false; }
};

}  // namespace engine
