/*
 * Checks terrain grids and triangle meshes as ground by dropping rays on them and comparing the
 * height found with one worked out by hand. Grid data is filled in before the first step, which
 * starts the scene and builds the collider. Bad data must lead to a log message and no surface.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/physics/MeshCollider.h"

using namespace engine;
using namespace physics_test;

namespace {

class HeightfieldColliderTest : public PhysicsFixture {
  protected:
    // A 9 × 5 grid of 2 m cells at (10, 3, 20): a slope rising 0.5 m per cell along X,
    // with one raised sample.
    HeightfieldCollider& addTerrain() {
        GameObject& terrain = world.scene().createObject("Terrain");
        terrain.transform().setPosition({10, 3, 20});
        auto& field = terrain.addComponent<HeightfieldCollider>();
        field.width = 9;
        field.depth = 5;
        field.cellSize = 2.0f;
        // Samples are stored row by row, X running fastest, so sample (i, j) is at index j × width
        // + i. The grid starts at the object's position and spans 8 × 2 = 16 m along X and 4 × 2 =
        // 8 m along Z.
        for (int j = 0; j < field.depth; ++j)
            for (int i = 0; i < field.width; ++i) field.heights.push_back(0.5f * i);
        field.heights[2 * 9 + 6] = 7.0f;  // sample (6, 2)
        return field;
    }
    void start() { steps(1); }
    // Casts from y = 100 straight down, well above the terrain, and returns the world height of
    // the hit.
    float heightUnder(float x, float z) {
        RaycastHit hit;
        EXPECT_TRUE(physics.raycast({x, 100, z}, {0, -1, 0}, 200.0f, hit)) << x << ", " << z;
        return hit.point.y;
    }
};

TEST_F(HeightfieldColliderTest, RaysFindTheSurfaceWhereTheGridPutsIt) {
    addTerrain();
    start();
    struct Probe {
        float x, z, height;
    };
    // Heights between samples are interpolated. At x = 10 + 7 the ray is 3.5 cells in, so the
    // height is 3 + 3.5 × 0.5 = 4.75; at the raised sample it is 3 + 7 = 10.
    for (Probe p : std::vector<Probe>{{10, 20, 3.0f},                   // first corner
                                      {11, 21, 3.25f},                  // inside the first cell
                                      {10 + 15.9f, 20 + 7.9f, 6.975f},  // near the far corner
                                      {10 + 7, 20 + 3, 4.75f},          // half-way across a cell
                                      {10 + 12, 20 + 4, 10.0f}}) {      // the raised sample
        EXPECT_NEAR(heightUnder(p.x, p.z), p.height, 1e-3f) << p.x << ", " << p.z;
    }
    RaycastHit hit;
    EXPECT_FALSE(physics.raycast({9, 100, 21}, {0, -1, 0}, 200.0f, hit)) << "off the grid";
    EXPECT_TRUE(physics.raycast({11, 100, 21}, {0, -1, 0}, 200.0f, hit));
    EXPECT_EQ(hit.object, world.scene().find("Terrain"));
    EXPECT_GT(hit.normal.y, 0.9f);
    // A rise of 0.5 m per 2 m gives a unit normal of about (-0.24, 0.97, 0), just inside both
    // bounds.
    EXPECT_LT(hit.normal.x, -0.2f) << "the slope faces down-hill (-X)";
}

TEST_F(HeightfieldColliderTest, ScaleStretchesTheGrid) {
    HeightfieldCollider& field = addTerrain();
    // Scale stretches the grid from its own corner; the object's position is not scaled.
    field.gameObject().transform().setLocalScale({2, 3, 1});
    start();
    // Sample (7, 2) now lies at x = 7 × 2 m × 2 and rises 3 × 3.5 m.
    EXPECT_NEAR(heightUnder(10 + 28, 20 + 4), 3 + 3 * 3.5f, 1e-3f);
}

TEST_F(HeightfieldColliderTest, BadGridIsRefusedWithAMessage) {
    GameObject& terrain = world.scene().createObject("Broken");
    auto& field = terrain.addComponent<HeightfieldCollider>();
    field.width = 4;
    field.depth = 4;
    // A 4 × 4 grid needs 16 heights, so three are too few.
    field.heights = {1, 2, 3};
    start();
    EXPECT_TRUE(world.log().contains(
        "Collider on 'Broken' ignored: a heightfield needs width × depth heights, at least 2 × 2"));
    RaycastHit hit;
    EXPECT_FALSE(physics.raycast({1, 10, 1}, {0, -1, 0}, 20.0f, hit));
}

TEST_F(HeightfieldColliderTest, MeshColliderIsSolidGround) {
    GameObject& ramp = world.scene().createObject("Ramp");
    auto& mesh = ramp.addComponent<MeshCollider>();
    mesh.vertices = {{0, 0, 0}, {10, 0, 0}, {10, 5, 10}, {0, 5, 10}};
    // Two triangles share the diagonal from corner 0 to corner 2, and both are wound so that their
    // normals point up.
    mesh.indices = {0, 2, 1, 0, 3, 2};
    start();
    // The point lies on that shared diagonal, so the ray would also find a gap between the
    // triangles. The ramp's height is z / 2, here 2.5.
    EXPECT_NEAR(heightUnder(5, 5), 2.5f, 1e-3f);
    GameObject& crate = addBox("Crate", {5, 4, 5}, {1, 1, 1}, 2.0f);
    steps(40);
    Vec3 p = crate.transform().position();
    // Uses the crate's present z, as it may have slid along the slope.
    EXPECT_GT(p.y, 0.5f * p.z + 0.3f) << "landed on the ramp, not through it";
}

}  // namespace
