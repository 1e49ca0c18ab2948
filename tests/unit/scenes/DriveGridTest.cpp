/*
 * Lays out a small yard of box colliders and checks which spots the drive grid calls open and
 * which ways it finds between them. The fixture builds the yard, and each test then makes its own
 * grid over it, after adding whatever solids it needs. Single points are tested first, so that a
 * missing way can be put down to the walls.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "scenes/autopilot/DriveGrid.h"

using engine::Vec3;

namespace {

// A yard of 60 by 40 m: a wall across its middle with a gap at the north end, a kerb-high
// block to the east of it, and a parked car (a moving body) on the way.
class DriveGridTest : public ::testing::Test {
  protected:
    DriveGridTest() {
        world.log().setEcho(false);
        engine::PhysicsWorld::install(world);
        solid("Wall", {30, 1.5f, 14}, {1, 3, 28});          // z 0 to 28: the gap is 28 to 40
        // Covers x 42 to 58 and z 2 to 18, with its top at 0.15 m.
        solid("Block", {50, 0.075f, 10}, {16, 0.15f, 16});  // driven over, off the road
        engine::GameObject& car = world.scene().createObject("Car");
        // The rigid body sits on the car and the collider on its child, so the grid must look up
        // the tree to see that the box belongs to something that moves.
        car.addComponent<engine::RigidBody>();
        engine::GameObject& body = world.scene().createObject("Body", &car);
        body.addComponent<engine::BoxCollider>().size = {2, 1.5f, 4.5f};
        body.transform().setPosition({10, 0.75f, 20});
        // A frame of zero length lets no time pass, so the car stays where it was put.
        world.frame(0.0f);
    }
    void solid(const char* name, Vec3 centre, Vec3 size) {
        auto& box = world.scene().createObject(name).addComponent<engine::BoxCollider>();
        box.center = centre;
        box.size = size;
    }
    // Spans the yard from corner to corner. Call it once the solids stand, as the pen test does.
    DriveGrid grid() { return DriveGrid(world.scene(), {0, 0, 0}, {60, 0, 40}); }
    engine::World world;
};

TEST_F(DriveGridTest, TheWayGoesRoundAWallThroughItsGapNeverThroughIt) {
    const DriveGrid g = grid();
    EXPECT_FALSE(g.open({30, 0, 10})) << "the wall";
    // The wall's face is at x = 30.5, so this point is 0.7 m from it and still too close, while x
    // = 33 is 2.5 m clear.
    EXPECT_FALSE(g.open({31.2f, 0, 10})) << "a car's half width beside it";
    EXPECT_TRUE(g.open({33, 0, 10}));
    const std::vector<Vec3> way = g.way({20, 0, 5}, {40, 0, 5});
    // front() and back() below need at least one point, so the test stops here on an empty way.
    ASSERT_FALSE(way.empty());
    EXPECT_LT(distance(way.front(), Vec3{20, 0, 5}), 1.0f);
    EXPECT_LT(distance(way.back(), Vec3{40, 0, 5}), 1.0f);
    float northmost = 0.0f;
    for (size_t k = 0; k < way.size(); ++k) {
        EXPECT_TRUE(g.open(way[k])) << "point " << k;
        if (k > 0) {
            EXPECT_LT(distance(way[k - 1], way[k]), 2.0f) << "a point every metre or so";
        }
        northmost = std::max(northmost, way[k].z);
    }
    // Both ends lie at z = 5 and the wall reaches to z = 28, so only a way round its north end
    // gets this far.
    EXPECT_GT(northmost, 28.0f) << "through the gap";
}

TEST_F(DriveGridTest, KerbHighSolidsAreDrivenOverAndMovingBodiesAreNoObstacle) {
    const DriveGrid g = grid();
    EXPECT_TRUE(g.open({50, 0, 10}));
    EXPECT_TRUE(g.offRoad({50, 0, 10}));
    EXPECT_FALSE(g.offRoad({40, 0, 30}));
    EXPECT_TRUE(g.open({10, 0, 20})) << "the parked car moves; it is not planned round";
}

TEST_F(DriveGridTest, NoWayIntoAWalledPen) {
    // The four walls overlap at the corners and leave a room of 15 by 7 m, from x 2.5 to 17.5 and
    // z 28.5 to 35.5.
    solid("PenSouth", {10, 1.5f, 28}, {17, 3, 1});  // a pen round (10, 32), walled all round
    solid("PenNorth", {10, 1.5f, 36}, {17, 3, 1});
    solid("PenWest", {2, 1.5f, 32}, {1, 3, 9});
    solid("PenEast", {18, 1.5f, 32}, {1, 3, 9});
    const DriveGrid g = grid();
    // Shows that the goal itself is open, so the empty way below is due to the walls around it.
    EXPECT_TRUE(g.open({10, 0, 32})) << "room inside";
    EXPECT_TRUE(g.way({45, 0, 20}, {10, 0, 32}).empty());
    EXPECT_FALSE(g.way({45, 0, 20}, {10, 0, 10}).empty()) << "outside it the yard is open";
}

}  // namespace
