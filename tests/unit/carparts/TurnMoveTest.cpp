/*
 * Checks a component that turns and moves its object at steady rates, in degrees and units per
 * second. The World flag chooses between the world's axes and the object's own, so the tests first
 * tilt or turn the object to make the two give different results. Time passes through seconds(),
 * which runs whole frames.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "vehicle/Turn_Move.h"

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 50;

void expectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct TurnMoveTest : ::testing::Test {
    TurnMoveTest() : object(world.scene().createObject("Sign")) {
        spin = &object.addComponent<Turn_Move>();
    }
    // Adding 0.5 rounds to the nearest frame: 1.5 s gives 75.5, cut to 75 frames.
    void seconds(float s) { world.runFrames(static_cast<int>(s * kFramesPerSecond + 0.5f)); }
    // Must stay above the object reference, because members are initialised in this order and the
    // object is created in this world.
    World world;
    GameObject& object;
    Turn_Move* spin = nullptr;
};

TEST_F(TurnMoveTest, AQuarterTurnAboutTheWorldsVerticalPerSecond) {
    spin->TurnY = 90;
    spin->World = true;
    seconds(1.0f);
    expectNear(object.transform().forward(), Vec3::right());
    seconds(1.0f);
    expectNear(object.transform().forward(), -Vec3::forward());
}

TEST_F(TurnMoveTest, OwnAxesFollowTheObjectsTilt) {
    // Rolled onto its side, the object's own vertical lies flat.
    for (bool worldAxes : {true, false}) {
        // Reset on each pass, since the pass before has turned the object.
        object.transform().setRotation(Quat::euler(0.0f, 0.0f, 90.0f));
        spin->TurnY = 90;
        spin->World = worldAxes;
        seconds(1.0f);
        const Vec3 f = object.transform().forward();
        if (worldAxes)
            expectNear(f, Vec3::right());
        else
            EXPECT_NEAR(std::fabs(f.y), 1.0f, 1e-3f) << "turned about a flat axis";
    }
}

TEST_F(TurnMoveTest, MovesAlongTheWorldOrItsOwnAxes) {
    for (bool worldAxes : {true, false}) {
        object.transform().setPosition(Vec3::zero());
        object.transform().setRotation(Quat::euler(0.0f, 90.0f, 0.0f));  // facing +X
        spin->MoveZ = 2;
        spin->World = worldAxes;
        seconds(1.5f);
        // Two units per second for 1.5 s make 3, along world Z or along the object's forward axis,
        // which points to +X.
        expectNear(object.transform().position(), worldAxes ? Vec3(0, 0, 3) : Vec3(3, 0, 0));
    }
}

TEST_F(TurnMoveTest, FrozenTimeHoldsEverything) {
    spin->TurnX = 45;
    spin->MoveY = 1;
    // With a time scale of 0 the frames still run but no time passes, so the rotation is exactly
    // the identity.
    world.time().timeScale = 0.0f;
    seconds(1.0f);
    expectNear(object.transform().position(), Vec3::zero());
    EXPECT_EQ(object.transform().rotation(), Quat::identity());
}

}  // namespace
