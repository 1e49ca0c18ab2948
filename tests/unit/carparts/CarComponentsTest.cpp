/*
 * The show car's animation is run at 50 frames a second and compared with one swinging value,
 * rotateNeedles. That value climbs for two seconds while the lamps are on and falls for two while
 * they are off, moving between about 0 and 2. Needles, readouts, steering wheel and front wheels
 * all follow it, some with a lag. The tests mostly read the value from the component and compare
 * the parts with it, allowing for small drift in the timing.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "vehicle/CarComponents.h"

using namespace engine;

namespace {

// Matches a frame of 0.02 s, which the smoothing figures below depend on.
constexpr int kFramesPerSecond = 50;

// Angle about z of a rotation that turns only about z, in (-180, 180].
float zAngle(const Transform& t) {
    // Euler angles are read back as 0 to 360, so a needle at -100° arrives as 260 and is turned
    // back into -100 here.
    float z = t.localEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

// Builds a model with the optional parts attached and start angles that differ from part to part,
// so a part that loses its own tilt is noticed.
class CarComponentsTest : public ::testing::Test {
  protected:
    CarComponentsTest() {
        world.log().setEcho(false);
        auto& model = world.scene().createObject("ShowCar");
        anim = &model.addComponent<CarComponents>();
        front = anim->frontLightEffects = &child(model, "FrontLamps");
        rear = anim->brakeEffects = &child(model, "RearLamps");
        anim->SpeedNeedle = &child(model, "SpeedNeedle").transform();
        anim->SpeedNeedle->setLocalEulerAngles({0.0f, 0.0f, 20.0f});
        anim->SpeedNeedleRotateRange = {20.0f, -100.0f};  // sweeps through 0°
        anim->RpmNeedle = &child(model, "RpmNeedle").transform();
        anim->RpmNeedle->setLocalEulerAngles({5.0f, 0.0f, 0.0f});
        anim->RpmNeedleRotateRange = {0.0f, 90.0f};
        anim->steeringWheel = &child(model, "SteeringWheel").transform();
        anim->steeringWheel->setLocalEulerAngles({20.0f, 0.0f, 0.0f});
        anim->wheel_FL = &child(model, "WheelFL").transform();
        anim->wheel_FR = &child(model, "WheelFR").transform();
        // The right wheel starts 40° away from the left one, which makes its slow approach
        // measurable.
        anim->wheel_FR->setLocalEulerAngles({40.0f, 0.0f, 0.0f});
        anim->txtSpeed = &child(model, "Speed").addComponent<Text>();
        anim->txtRPM = &child(model, "Rpm").addComponent<Text>();
        anim->sliderRPM = &child(model, "RpmBar").addComponent<Slider>();
        // The bar shows the value times 1000, which peaks near 2000.
        anim->sliderRPM->maxValue = 2000.0f;
    }
    GameObject& child(GameObject& parent, const char* name) {
        return world.scene().createObject(name, &parent);
    }
    // Adding 0.5 rounds to the nearest frame, so 1.9 s gives 95 frames even if the product falls
    // just short of 95.
    void seconds(float s) { world.runFrames(static_cast<int>(s * kFramesPerSecond + 0.5f)); }

    World world;
    CarComponents* anim = nullptr;
    GameObject* front = nullptr;
    GameObject* rear = nullptr;
};

TEST_F(CarComponentsTest, LampsToggleEveryTwoSecondsAndTheValueRisesAndFalls) {
    world.frame(0.0f);
    EXPECT_TRUE(anim->blink);
    // The angles set in the scene are taken over at the start.
    EXPECT_NEAR(anim->SpeedEulers.z, 20.0f, 1e-4f);
    EXPECT_NEAR(anim->RpmdEulers.x, 5.0f, 1e-4f);
    // Stops just before the first toggle at 2 s.
    seconds(1.9f);
    EXPECT_TRUE(front->activeSelf());
    EXPECT_TRUE(rear->activeSelf());
    EXPECT_NEAR(anim->rotateNeedles, 1.9f, 0.03f);

    seconds(1.1f);  // 3 s in: toggled once
    EXPECT_FALSE(anim->frontLightsOn);
    EXPECT_FALSE(anim->brakeEffectsOn);
    EXPECT_FALSE(front->activeSelf());
    EXPECT_FALSE(rear->activeSelf());
    // Two seconds up and one down leave the value at 1, which the speed text shows as 100.
    EXPECT_NEAR(anim->rotateNeedles, 1.0f, 0.05f);
    EXPECT_NEAR(std::stoi(anim->txtSpeed->text), 100, 5);

    seconds(1.5f);  // 4.5 s in: back on and climbing from about 0
    EXPECT_TRUE(front->activeSelf());
    EXPECT_TRUE(rear->activeSelf());
    EXPECT_NEAR(anim->rotateNeedles, 0.5f, 0.08f);
    // At 12.5 s three full cycles of 4 s have passed, so the value is back near 0.5. The tolerance
    // is wider because small timing errors add up with each toggle.
    seconds(8.0f);
    EXPECT_NEAR(anim->rotateNeedles, 0.5f, 0.15f) << "stays between about 0 and 2";
}

TEST_F(CarComponentsTest, ReadoutsShowWholeNumbersOfTheValue) {
    world.frame(0.0f);
    // Four seconds cover one full rise and fall.
    for (int frame = 0; frame < 4 * kFramesPerSecond; ++frame) {
        world.runFrames(1);
        const float v = anim->rotateNeedles;
        // The cast cuts off the fraction, so 1.239 shows as 123.
        ASSERT_EQ(anim->txtSpeed->text, std::to_string(static_cast<int>(v * 100.0f)));
        ASSERT_EQ(anim->txtRPM->text, std::to_string(static_cast<int>(v * 1000.0f)));
        ASSERT_FLOAT_EQ(anim->sliderRPM->value(), v * 1000.0f);
    }
}

TEST_F(CarComponentsTest, NeedlesFollowTheValueWithinTheirRange) {
    // The share of the way moved per frame is smoothing times frame time: 50 × 0.02 = 1.
    anim->_NeedleSmoothing = 50.0f;  // one frame of 0.02 s reaches the target
    world.frame(0.0f);
    seconds(1.0f);
    EXPECT_NEAR(zAngle(*anim->SpeedNeedle), lerpf(20.0f, -100.0f, anim->rotateNeedles), 0.1f);
    EXPECT_NEAR(anim->RpmNeedle->localEulerAngles().x, 5.0f, 0.01f) << "keeps its tilt";
    // At 2.5 s the value has risen to 2 and fallen to 1.5, so a needle that was not held at its
    // end would overshoot.
    seconds(1.5f);  // the value is above 1: the needles rest at their far end
    EXPECT_NEAR(zAngle(*anim->SpeedNeedle), -100.0f, 0.1f);
    EXPECT_NEAR(zAngle(*anim->RpmNeedle), 90.0f, 0.1f);
}

TEST_F(CarComponentsTest, ASmoothedNeedleSweepsThroughZeroTheShortWay) {
    anim->_NeedleSmoothing = 25.0f;  // halfway to the target each frame
    world.frame(0.0f);
    // Five seconds take the needle across 0° in both directions. The read-back angle jumps between
    // 0 and 360 there, and a plain blend of the raw numbers would send the needle round the long
    // way, out of these bounds.
    for (int frame = 0; frame < 5 * kFramesPerSecond; ++frame) {
        world.runFrames(1);
        const float z = zAngle(*anim->SpeedNeedle);
        ASSERT_GE(z, -100.5f) << "frame " << frame;
        ASSERT_LE(z, 20.5f) << "frame " << frame;
    }
}

TEST_F(CarComponentsTest, ASlowNeedleLagsBehind) {
    world.frame(0.0f);
    world.runFrames(1);
    // After one frame the value is about 0.02, so the target is 20 - 120 × 0.02 = 17.6°. Two
    // percent of that 2.4° gap is about 0.05°, which puts the needle near 19.95°.
    const float z = zAngle(*anim->SpeedNeedle);
    EXPECT_LT(z, 20.0f);
    EXPECT_GT(z, 19.9f) << "moves 2% of the way per frame at the default rate";
}

TEST_F(CarComponentsTest, SteeringWheelAndFrontWheelsSwingWithTheValue) {
    world.frame(0.0f);
    seconds(2.0f);
    const Vec3 wheel = anim->steeringWheel->localEulerAngles();
    EXPECT_NEAR(wheel.x, 20.0f, 0.1f) << "only its z angle turns";
    EXPECT_GT(wheel.z, 5.0f);
    EXPECT_LT(wheel.z, 30.0f) << "towards value × 15 = 30";

    const Vec3 left = anim->wheel_FL->localEulerAngles();
    // A turn of -30° is read back as 330, so the wheel must lie between there and 355, which is
    // -5°.
    EXPECT_GT(left.y, 330.0f) << "turned to the left, towards value × -15";
    EXPECT_LT(left.y, 355.0f);
    EXPECT_LT(angleBetween(anim->wheel_FR->localRotation(), anim->wheel_FL->localRotation()), 30.0f)
        << "the right wheel heads for the left wheel's angles";

    // The right wheel chases a target that itself keeps moving, so it needs this extra time to
    // close the gap.
    seconds(10.0f);
    EXPECT_LT(angleBetween(anim->wheel_FR->localRotation(), anim->wheel_FL->localRotation()), 0.5f);
}

TEST_F(CarComponentsTest, AModelHiddenAndShownAgainKeepsBlinking) {
    world.frame(0.0f);
    seconds(1.0f);
    GameObject& model = anim->gameObject();
    // The model is hidden halfway through a climb, so the timing of the next toggle has to survive
    // the pause. If it were lost, the value would run past the bounds checked below.
    model.setActive(false);
    seconds(0.5f);
    model.setActive(true);
    bool toggled = false;
    for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame) {
        world.runFrames(1);
        // Collected over all frames, since the lamps go back on and the last frame alone may not
        // show a toggle.
        toggled |= !anim->frontLightsOn;
        ASSERT_LT(anim->rotateNeedles, 2.1f) << "frame " << frame;
        ASSERT_GT(anim->rotateNeedles, -0.1f) << "frame " << frame;
    }
    EXPECT_TRUE(toggled);
}

TEST(CarComponentsBareTest, AModelWithoutOptionalPartsStillBlinks) {
    World world;
    auto& model = world.scene().createObject("ShowCar");
    auto& anim = model.addComponent<CarComponents>();
    // 150 frames are 3 s: one toggle, with the value back down at 1. None of the optional pointers
    // is set.
    world.runFrames(150);
    EXPECT_FALSE(anim.frontLightsOn);
    EXPECT_NEAR(anim.rotateNeedles, 1.0f, 0.05f);
}

}  // namespace
