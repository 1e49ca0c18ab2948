#include <gtest/gtest.h>

#include "engine/core/World.h"

namespace {

// The smoothed frame time is game time: it follows the time scale and settles to nothing while
// the game is frozen, so what is measured with it stops with the game.
TEST(SmoothFrameTime, FollowsScaledTimeAndSettlesToZeroWhileFrozen) {
    engine::World world;
    world.runFrames(50, 0.05f);
    EXPECT_NEAR(world.time().smoothDeltaTime, 0.05f, 1e-4f);
    world.time().timeScale = 0.5f;
    world.runFrames(50, 0.05f);
    EXPECT_NEAR(world.time().smoothDeltaTime, 0.025f, 1e-4f);
    world.time().timeScale = 0.0f;
    world.runFrames(50, 0.05f);
    EXPECT_LT(world.time().smoothDeltaTime, 1e-5f);
}

}  // namespace
