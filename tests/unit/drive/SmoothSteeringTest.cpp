/*
 * Checks how steering buttons and keys move the "Horizontal" axis frame by frame. A held direction
 * shifts the axis by 0.04 per frame; after release it returns by 0.05 per frame and snaps to
 * exactly 0 once it is closer than that.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "vehicle/SmoothSteering.h"

using namespace engine;

namespace {

class SmoothSteeringTest : public ::testing::Test {
  protected:
    SmoothSteeringTest() : input(Input::install(world)) {
        world.log().setEcho(false);
        steering = &world.scene().createObject("SteerButtons").addComponent<SmoothSteering>();
        world.frame(0.0f);
    }
    float axis() const { return input.getAxis("Horizontal"); }
    void frames(int n) { world.runFrames(n); }

    // Declared before input, because members are initialised in this order and the input is
    // installed into this world.
    World world;
    Input& input;
    SmoothSteering* steering = nullptr;
};

TEST_F(SmoothSteeringTest, HoldingRightReachesFullLockIn25FramesAndStaysThere) {
    // 24 frames give 0.96, and the 25th gives 1.0.
    steering->pressSteer(1);
    frames(24);
    EXPECT_LT(axis(), 1.0f);
    frames(1);
    EXPECT_NEAR(axis(), 1.0f, 1e-4f);
    frames(50);
    EXPECT_GE(axis(), 1.0f - 1e-4f);
    // Rounding can leave the sum just under 1, in which case one more 0.04 is added.
    EXPECT_LE(axis(), 1.04f) << "at most one step beyond full lock";
}

TEST_F(SmoothSteeringTest, ReleaseReturnsToCentreAndSnapsBelow005) {
    steering->pressSteer(1);
    frames(13);  // 0.52
    steering->dePressSteer();
    frames(1);
    EXPECT_NEAR(axis(), 0.47f, 1e-4f);
    frames(8);
    EXPECT_NEAR(axis(), 0.07f, 1e-4f);
    frames(1);
    EXPECT_NEAR(axis(), 0.02f, 1e-4f);
    frames(1);
    EXPECT_EQ(axis(), 0.0f);
    frames(10);
    EXPECT_EQ(axis(), 0.0f);
}

// The way back must follow the side the axis is on, not the last button: from -0.4, moving by the
// last direction would be wrong if it were left.
TEST_F(SmoothSteeringTest, AQuickFlickBackReturnsToCentreNotToTheOtherLock) {
    steering->pressSteer(-1);
    frames(15);  // -0.6
    steering->pressSteer(1);
    frames(5);  // -0.4, last direction pressed: right
    steering->dePressSteer();
    float peak = 0.0f;
    // From -0.4 the return takes about 8 frames, so 20 leave ample room.
    for (int i = 0; i < 20; ++i) {
        frames(1);
        peak = std::min(peak, axis());
    }
    EXPECT_GE(peak, -0.4f) << "the wheel must not swing further left after release";
    EXPECT_EQ(axis(), 0.0f);
}

TEST_F(SmoothSteeringTest, KeysEAndQSteerWithoutTestMode) {
    input.feed().keyDown(KeyCode::Q);
    frames(10);
    EXPECT_NEAR(axis(), -0.4f, 1e-4f);
    input.feed().keyUp(KeyCode::Q);
    frames(1);
    EXPECT_EQ(steering->steer, 0);
    input.feed().keyDown(KeyCode::E);
    frames(1);
    EXPECT_EQ(steering->direction, 1);
    EXPECT_EQ(steering->steer, 1);
}

TEST_F(SmoothSteeringTest, AValueFarOutsideTheButtonsRangeSnapsToCentre) {
    // 1.5 is beyond the 1.04 that holding a button can reach, so it is dropped in one frame
    // instead of being walked back.
    input.registerAxis("Horizontal").update(1.5f);
    frames(1);
    EXPECT_EQ(axis(), 0.0f);
}

}  // namespace
