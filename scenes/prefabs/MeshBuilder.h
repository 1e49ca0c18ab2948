#pragma once

#include "engine/core/Math.h"
#include "engine/core/render/Mesh.h"

// Scenery put together by code into one mesh with vertex colours, so a whole street or block
// draws in one call. Faces point out of the shapes; the ground plane is y = 0, +Z north.
class MeshBuilder {
  public:
    // A flat four-cornered face, corners counter-clockwise as seen from its front.
    void quad(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, engine::Vec3 d, engine::Color colour);
    // A level rectangle facing up, from (x0, z0) to (x1, z1) at height y.
    void floor(float x0, float z0, float x1, float z1, float y, engine::Color colour);
    // The same rectangle in nx by nz cells that share their corners, so street lamps light it
    // by vertex without drawing four corners a cell.
    void grid(float x0, float z0, float x1, float z1, float y, int nx, int nz,
              engine::Color colour);
    // An upright wall from (x0, z0) to (x1, z1), y0 to y1, facing to the right of that line:
    // walls drawn counter-clockwise round a footprint (seen from above) face out of it.
    void wall(float x0, float z0, float x1, float z1, float y0, float y1, engine::Color colour);
    // An axis-aligned box standing on y0: four sides and a top (no bottom).
    void box(engine::Vec3 min, engine::Vec3 max, engine::Color sides, engine::Color top);
    // A shape of the shape library painted in one colour, placed.
    void add(const engine::Mesh& piece, const engine::Placement& at, engine::Color colour);

    bool empty() const { return mesh_.positions.empty(); }
    const engine::Mesh& mesh() const { return mesh_; }
    engine::MeshPtr finish();

  private:
    engine::Mesh mesh_;
};
