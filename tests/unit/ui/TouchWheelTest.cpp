#include "engine/core/ui/TouchWheel.h"
#include "unit/ui/UiFixture.h"

namespace uitest {
namespace {

class TouchWheelTest : public UiFixture {
  protected:
    TouchWheelTest()
        : wheel(widget("wheel", {0, 0}, {540, 260}, {200, 200}).addComponent<TouchWheel>()),
          gas(button("gas", {1100, 500}, {120, 200})) {}
    // The wheel's centre is (640, 360), its radius 100.
    void moveTo(Vec2 p) {
        feed.touchMove(0, p);
        frame();
    }
    float steer() const { return input.getAxis("Horizontal"); }
    TouchWheel& wheel;
    Button& gas;
};

TEST_F(TouchWheelTest, TurningTheRimSteersAndFullLockSlips) {
    feed.touchDown(0, {640, 270});  // grabbed at the top
    frame();
    EXPECT_EQ(steer(), 0.0f);
    moveTo({730, 360});  // a quarter turn clockwise
    EXPECT_NEAR(steer(), 0.5f, 1e-4f);
    EXPECT_NEAR(wheel.gameObject().getComponent<RectTransform>()->rotation, 90.0f, 1e-3f);
    moveTo({640, 450});
    EXPECT_NEAR(steer(), 1.0f, 1e-4f);
    moveTo({550, 360});  // past full lock
    EXPECT_NEAR(steer(), 1.0f, 1e-4f);
    moveTo({640, 450});  // turning back moves the wheel at once
    EXPECT_NEAR(steer(), 0.5f, 1e-4f);
    moveTo({730, 360});  // back anticlockwise through the centre to the left
    EXPECT_NEAR(steer(), 0.0f, 1e-4f);
    moveTo({640, 270});
    EXPECT_NEAR(steer(), -0.5f, 1e-4f);
}

TEST_F(TouchWheelTest, LetGoItReturnsToTheCentre) {
    feed.touchDown(0, {640, 270});
    frame();
    moveTo({730, 360});
    feed.touchUp(0, {730, 360});
    world.runFrames(5);  // 0.1 s at 720 degrees a second
    EXPECT_NEAR(wheel.angle(), 18.0f, 1e-3f);
    world.runFrames(5);
    EXPECT_EQ(steer(), 0.0f);
}

TEST_F(TouchWheelTest, HiddenWheelCentresTheSteering) {
    feed.touchDown(0, {640, 270});
    frame();
    moveTo({730, 360});
    wheel.gameObject().setActive(false);
    EXPECT_EQ(steer(), 0.0f);
    EXPECT_FALSE(wheel.pressed());
}

TEST_F(TouchWheelTest, OtherFingersNeitherTurnNorHoldTheWheel) {
    feed.touchDown(0, {640, 270});
    feed.touchDown(1, {1150, 600});  // the gas pedal at the same time
    frame();
    feed.touchDown(2, {560, 360});  // a second finger on the wheel
    frame();
    feed.touchMove(1, {1000, 300});
    feed.touchMove(2, {640, 440});
    frame();
    EXPECT_EQ(steer(), 0.0f);
    EXPECT_TRUE(gas.pressed());
    moveTo({640 + 70.7107f, 360 - 70.7107f});  // an eighth of a turn
    EXPECT_NEAR(steer(), 0.25f, 1e-3f);
}

TEST_F(TouchWheelTest, FingerOverTheHubGivesNoDirection) {
    feed.touchDown(0, {640, 270});
    frame();
    moveTo({645, 362});  // across the hub
    moveTo({730, 360});
    EXPECT_NEAR(steer(), 0.5f, 1e-4f) << "the turn counts from the last clear direction";
}

}  // namespace
}  // namespace uitest
