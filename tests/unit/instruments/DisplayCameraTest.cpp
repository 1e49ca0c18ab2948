/*
 * Checks a camera pivot that turns at a steady rate, stops for a close-up or a detail animation,
 * and takes up its turn again. The accumulated yaw in CamMove carries the state: it grows while
 * the turntable runs and is left alone while it is stopped, so ending a preview continues from the
 * old angle. The fixture runs one frame itself, which already counts as turning time.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/ui/Animator.h"
#include "instruments/DisplayCamera.h"

using namespace engine;

namespace {

class DisplayCameraTest : public ::testing::Test {
  protected:
    DisplayCameraTest() {
        turntable.StartPos = 30.0f;
        turntable.RotateSpeed = 20.0f;
        turntable.anim = &pivot.addComponent<Animator>();
        // This frame starts the component and turns it by 20 * 0.02 = 0.4 degrees, which is why
        // the expectations below start from 30.4.
        world.frame(0.02f);
    }
    float yaw() const { return pivot.transform().eulerAngles().y; }

    World world;
    GameObject& pivot = world.scene().createObject("Pivot");
    DisplayCamera& turntable = pivot.addComponent<DisplayCamera>();
};

TEST_F(DisplayCameraTest, TurnsSteadilyFromItsStartYawWithTheAnimatorOff) {
    world.runSeconds(1.0f);
    EXPECT_NEAR(turntable.CamMove, 30.0f + 20.0f * 1.02f, 1e-3f);
    EXPECT_NEAR(yaw(), turntable.CamMove, 1e-3f);
    EXPECT_FALSE(turntable.anim->enabled());
    world.runSeconds(18.0f);
    EXPECT_GT(turntable.CamMove, 360.0f) << "the yaw grows without bound";
    // After 19.02 s CamMove is about 410.4, while the transform reports the same direction as
    // 50.4.
    EXPECT_NEAR(yaw(), turntable.CamMove - 360.0f, 1e-2f);
}

TEST_F(DisplayCameraTest, APreviewStopsAtTheCloseUpAndEndingItSnapsBackToTheTurntable) {
    world.runSeconds(1.0f);
    float stoppedAt = turntable.CamMove;
    turntable.Preview(1);
    world.runSeconds(1.0f);
    EXPECT_TRUE(turntable.anim->enabled());
    EXPECT_NEAR(yaw(), 69.0f, 1e-3f);
    Vec3 p = pivot.transform().position();
    EXPECT_NEAR(p.x, -27.62f, 1e-4f);
    EXPECT_NEAR(p.y, 1.012f, 1e-4f);
    EXPECT_NEAR(p.z, 3.65f, 1e-4f);
    // Exact equality holds because a stopped turntable does not touch CamMove; the first frame
    // after the preview then adds one ordinary step of 0.4 degrees.
    EXPECT_EQ(turntable.CamMove, stoppedAt);

    turntable.Preview(0);
    world.frame(0.02f);
    EXPECT_NEAR(yaw(), stoppedAt + 20.0f * 0.02f, 1e-3f);
    EXPECT_FALSE(turntable.anim->enabled());
}

TEST_F(DisplayCameraTest, TheDetailButtonFlipsTheAnimatorAndKeepsTheTurntableStopped) {
    turntable.DisplayAnim();
    world.frame(0.02f);
    EXPECT_TRUE(turntable.anim->getBool("on"));
    EXPECT_TRUE(turntable.anim->enabled());
    turntable.DisplayAnim();
    world.runSeconds(1.0f);
    EXPECT_FALSE(turntable.anim->getBool("on"));
    EXPECT_TRUE(turntable.StopRot);
    // Switching the animation off again does not release the turntable, so CamMove still holds the
    // fixture's single step.
    EXPECT_NEAR(turntable.CamMove, 30.0f + 20.0f * 0.02f, 1e-3f);
}

TEST(DisplayCameraUnderAStand, TurnsAndStopsInTheSameWorldFrame) {
    World world;
    GameObject& stand = world.scene().createObject("Stand");
    // The parent's 40 degrees must not be added: the yaw values are set in world space.
    stand.transform().setEulerAngles({0.0f, 40.0f, 0.0f});
    GameObject& pivot = world.scene().createObject("Pivot", &stand);
    auto& turntable = pivot.addComponent<DisplayCamera>();
    turntable.StartPos = 100.0f;
    world.frame(0.02f);
    EXPECT_NEAR(pivot.transform().eulerAngles().y, 100.0f, 1e-3f);
    turntable.Preview(1);
    // No frame runs between Preview(1) and this check, so the close-up pose has to be applied by
    // the call itself.
    EXPECT_NEAR(pivot.transform().eulerAngles().y, 69.0f, 1e-3f);
    turntable.Preview(0);
    world.frame(0.02f);
    EXPECT_NEAR(pivot.transform().eulerAngles().y, 100.0f, 1e-3f)
        << "back to the turntable yaw it stopped at";
}

}  // namespace
