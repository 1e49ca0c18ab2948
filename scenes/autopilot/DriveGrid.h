#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Scene;
}

// Where a car can go in a level, on a grid of one-metre cells over a rectangle of the ground:
// a cell is closed when a solid of the scene taller than a kerb stands on it or within a car's
// half width and a margin of it. Ways are found over the open cells (A*, in eight directions),
// kept away from walls where there is room and on the roads where there is a choice (a cell on
// a raised block costs more), then straightened where nothing closed lies between two points.
class DriveGrid {
  public:
    static constexpr float kCell = 1.0f;  // m

    // The ground from lo to hi (x and z), its solids read from the scene as it stands.
    DriveGrid(const engine::Scene& scene, engine::Vec3 lo, engine::Vec3 hi);

    bool open(engine::Vec3 p) const;
    // Whether p lies on a raised block (a kerb-high solid), not on the road.
    bool offRoad(engine::Vec3 p) const;
    // A way from `from` to `to`, a point every metre, both included; empty when there is none.
    // An end that lies on a closed cell starts from the nearest open one.
    std::vector<engine::Vec3> way(engine::Vec3 from, engine::Vec3 to) const;

  private:
    struct Cell {
        int x, z;
    };
    int index(Cell c) const { return c.z * width_ + c.x; }
    bool inside(Cell c) const { return c.x >= 0 && c.z >= 0 && c.x < width_ && c.z < depth_; }
    Cell cellOf(engine::Vec3 p) const;
    engine::Vec3 middleOf(Cell c) const;
    void close(engine::Vec3 lo, engine::Vec3 hi, float margin);
    void measureClearance();
    Cell nearestOpen(Cell c) const;
    std::vector<Cell> search(Cell from, Cell to) const;
    bool clearLine(engine::Vec3 a, engine::Vec3 b) const;
    std::vector<engine::Vec3> straighten(const std::vector<Cell>& cells) const;

    engine::Vec3 lo_;
    int width_ = 0, depth_ = 0;
    std::vector<std::uint8_t> closed_;
    std::vector<std::uint8_t> raised_;
    std::vector<float> clearance_;  // m to the nearest closed cell, up to a few metres
};
