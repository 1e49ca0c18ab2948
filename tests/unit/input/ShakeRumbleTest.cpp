/*
 * Checks that shaking the camera leaves a rumble request in Input at once, with motor strengths
 * and a length derived from the shake's arguments.
 */
#include <gtest/gtest.h>

#include "engine/core/CameraShaker.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"

using namespace engine;

namespace {

TEST(ShakeRumbleTest, CameraShakeRumblesTheGamepadForItsLength) {
    World world;
    Input& input = Input::install(world);
    auto& shaker = world.scene().createObject("camera").addComponent<CameraShaker>();
    world.frame(0.02f);
    shaker.shakeOnce(4.0f, 4.0f, 0.1f, 1.0f);  // a collision
    auto rumble = input.takeRumbleRequest();
    ASSERT_TRUE(rumble);
    EXPECT_FLOAT_EQ(rumble->lowFrequency, 0.6f);
    EXPECT_FLOAT_EQ(rumble->highFrequency, 0.3f);
    // The shake's last two arguments add up to the length: 0.1 + 1.0.
    EXPECT_FLOAT_EQ(rumble->seconds, 1.1f);

    shaker.shakeOnce(40.0f, 4.0f, 0.0f, 0.5f);
    EXPECT_EQ(input.takeRumbleRequest()->lowFrequency, 1.0f) << "a huge shake rumbles fully";
}

}  // namespace
