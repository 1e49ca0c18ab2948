/*
 * Plays through the full car with touches and tilt and checks what the player gets back: wheel
 * angles, speed and gear readouts, wing, roof and camera shake. Tests write the stored settings
 * they need, load a car by its number, feed input and step the world. Input and key changes show
 * up only after a step, so checks follow one. The fixture's pointers to the car and its body are
 * renewed by each load.
 */
#include <cmath>

#include "engine/core/CameraShaker.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/TouchWheel.h"
#include "unit/drive/DrivingFixture.h"
#include "vehicle/SmoothSteering.h"

namespace {

class DriverEndToEndTest : public DrivingFixture {
  protected:
    float steerAngle() const { return car->CurrentSteerAngle(); }
    std::string speedo() const { return controls.driver->Speedometer->text; }
    std::string gear() const { return controls.gearReadout->text; }
    // How far the steering wheel's roll is from the car's roll less the expected turn
    // (200 degrees at full lock), on the shorter way round.
    float wheelTurnError(float expectedTurn) const {
        float car = body->transform().eulerAngles().z;
        float wheel = controls.driver->SteeringWheel->transform().eulerAngles().z;
        // The remainder folds the result into -180 to 180. With the car at 10 degrees, the wheel
        // at 170 and a turn of 200 expected, the difference is -360, which folds to 0 instead of
        // reading as a full turn of error.
        return std::remainder(car - wheel - expectedTurn, 360.0f);
    }
};

TEST_F(DriverEndToEndTest, SteeringButtonsTurnTheFrontWheelsAndTheSteeringWheel) {
    load(0);
    EXPECT_TRUE(controls.steeringSets[0]->activeSelf());
    EXPECT_FALSE(controls.steeringSets[1]->activeSelf());
    press(*controls.steerRight, kOtherFinger);
    // Ten steps to the left give about -0.4 further down, so h moves some 0.04 a step. Twenty-five
    // steps reach full lock and one more goes just past it, to about 1.04, still inside the
    // tolerance of 0.05.
    steps(26);
    EXPECT_NEAR(controls.driver->h, 1.0f, 0.05f);
    EXPECT_NEAR(steerAngle(), car->m_MaximumSteerAngle, 0.5f);
    EXPECT_NEAR(wheel(0).steerAngle, car->m_MaximumSteerAngle, 0.5f);
    EXPECT_NEAR(wheelTurnError(200.0f * controls.driver->h), 0.0f, 0.5f);
    EXPECT_GT(controls.driver->h, 1.0f) << "a step past full lock turns the wheel past 200";

    lift(*controls.steerRight, kOtherFinger);
    steps(25);
    // Compared exactly, since h has to come to rest on zero and not hover around it.
    EXPECT_EQ(controls.driver->h, 0.0f);
    EXPECT_EQ(steerAngle(), 0.0f);
    EXPECT_NEAR(wheelTurnError(0.0f), 0.0f, 0.5f);

    press(*controls.steerLeft, kOtherFinger);
    steps(10);
    EXPECT_NEAR(controls.driver->h, -0.4f, 0.05f);
    EXPECT_LT(steerAngle(), 0.0f);
}

TEST_F(DriverEndToEndTest, TiltSteersPastADeadZoneWithoutOnScreenControls) {
    // Set before loading, because the control sets are checked as soon as the scene has settled.
    world.keys().setInt(keys::Steering, 2);
    load(0);
    EXPECT_FALSE(controls.steeringSets[0]->activeSelf());
    EXPECT_FALSE(controls.steeringSets[1]->activeSelf());
    struct Case {
        float x, h;
    };
    // Outside the dead zone h is 1.6 times the tilt: 0.3 gives 0.48 and 0.9 gives 1.44. The dead
    // zone is not subtracted from larger tilts, and 0.03 gives 0 instead of 0.048.
    for (Case c :
         {Case{0.03f, 0.0f}, {-0.03f, 0.0f}, {-0.5f, -0.8f}, {0.3f, 0.48f}, {0.9f, 1.44f}}) {
        SCOPED_TRACE(c.x);
        input.feed().acceleration({c.x, -1.0f, 0.0f});
        step();
        EXPECT_NEAR(controls.driver->h, c.h, 1e-5f);
        // h itself may pass 1, but the front wheels stop at full lock: a tilt of 0.9 steers no
        // further than h = 1 would.
        EXPECT_NEAR(steerAngle(), std::clamp(c.h, -1.0f, 1.0f) * car->m_MaximumSteerAngle, 1e-3f)
            << "Move clamps the tilt";
    }
}

TEST_F(DriverEndToEndTest, TheSecondControlSetIsTheOnScreenWheel) {
    world.keys().setInt(keys::Steering, 1);
    load(0);
    EXPECT_FALSE(controls.steeringSets[0]->activeSelf());
    EXPECT_TRUE(controls.steeringSets[1]->activeSelf());
    // A finger grabs the wheel at the top of its rim and turns it a quarter to the right.
    engine::Rect rim =
        controls.wheel->gameObject().getComponent<engine::RectTransform>()->screenRect();
    const engine::Vec2 c = rim.center();
    // Four tenths of the width is 80 percent of the radius, so the finger stays inside the wheel's
    // edge all the way round.
    const float r = rim.width * 0.4f;
    // Screen y grows downwards here, so the top of the wheel is at the centre's y less r.
    input.feed().touchDown(kOtherFinger, {c.x, c.y - r});
    step();
    // 0.7071 is the sine and cosine of 45 degrees: a halfway stop on the same circle.
    input.feed().touchMove(kOtherFinger, {c.x + r * 0.7071f, c.y - r * 0.7071f});
    step();
    input.feed().touchMove(kOtherFinger, {c.x + r, c.y});
    steps(2);
    // h is the wheel's turn as a share of its largest angle; with a maxAngle of 360, a quarter
    // turn would give 0.25.
    const float quarter = 90.0f / controls.wheel->maxAngle;
    EXPECT_NEAR(controls.driver->h, quarter, 1e-3f);
    EXPECT_NEAR(steerAngle(), quarter * car->m_MaximumSteerAngle, 0.05f);
    input.feed().touchUp(kOtherFinger, {c.x + r, c.y});
    steps(30);
    EXPECT_EQ(steerAngle(), 0.0f) << "let go, the wheel turns back";
}

TEST_F(DriverEndToEndTest, SpeedReadoutRoundsTheSpeedInThePlayersUnit) {
    for (int metrics : {0, 1}) {
        SCOPED_TRACE(metrics);
        world.keys().setInt(keys::Metrics, metrics);
        load(0);
        EXPECT_EQ(speedo(), "0");
        // 0.4 m/s would round to 1 in either unit (1.44 km/h or 0.89 mph), so the "0" below cannot
        // come from rounding.
        world.keys().setFloat(keys::CarSpeed, 0.4f);  // a standing car's last value
        step();
        EXPECT_EQ(speedo(), "0");
        press(*controls.gas, kGasFinger);
        ASSERT_TRUE(accelerateTo(50.0f));
        // The key holds metres per second whatever the unit: 13.9 reads as 50 in km/h and as 31 in
        // mph.
        const float factor = metrics == 0 ? 3.6f : 2.23693629f;
        EXPECT_EQ(speedo(), std::to_string(engine::roundToInt(keyf(keys::CarSpeed) * factor)));
        // The finger goes up before the next pass loads the scene again, so the new car does not
        // start with the gas held.
        lift(*controls.gas, kGasFinger);
        step();
    }
}

TEST_F(DriverEndToEndTest, GearReadoutFollowsTheSelectorAndTheGearbox) {
    load(0);
    EXPECT_EQ(gear(), "D1");
    // The gas has its own finger, so it stays held while tap() uses another one for the buttons.
    press(*controls.gas, kGasFinger);
    tap(*controls.sport);
    EXPECT_EQ(gear(), "S1");
    ASSERT_TRUE(runUntil([&] { return key(keys::Gear) >= 2; }, 30.0f));
    // One more step lets the readout catch up with the gear change that ended the wait.
    step();
    // The gear key counts from 0, so a stored 2 is shown as S3.
    EXPECT_EQ(gear(), "S" + std::to_string(key(keys::Gear) + 1));
    tap(*controls.sport);
    EXPECT_EQ(gear(), "D" + std::to_string(key(keys::Gear) + 1));
    tap(*controls.neutral);
    EXPECT_EQ(gear(), "N");
    tap(*controls.reverse);
    EXPECT_EQ(gear(), "R");
    world.keys().deleteKey(keys::Drive);
    step();
    EXPECT_EQ(gear(), "R") << "a missing selector reads as reverse";
}

TEST_F(DriverEndToEndTest, TheWingRisesAbove120KphAndLowersAgain) {
    load(4);
    ASSERT_TRUE(controls.driver->HasWing);
    engine::Animator& wing = *controls.driver->wing;
    press(*controls.gas, kGasFinger);
    tap(*controls.sport);
    // Stops a little short of 120 so that the wing is seen still lowered before the car crosses
    // the threshold.
    ASSERT_TRUE(runUntil([&] { return keyf(keys::CarSpeed) * 3.6f > 115.0f; }, 30.0f));
    EXPECT_FALSE(wing.getBool("on"));
    ASSERT_TRUE(runUntil([&] { return keyf(keys::CarSpeed) * 3.6f > 120.0f; }, 10.0f));
    // The wait ends on the step that passes the threshold; the wing gets one more to react to that
    // speed.
    step();
    EXPECT_TRUE(wing.getBool("on"));
    lift(*controls.gas, kGasFinger);
    press(*controls.brake, kBrakeFinger);
    ASSERT_TRUE(runUntil([&] { return keyf(keys::CarSpeed) * 3.6f <= 119.0f; }, 10.0f));
    step();
    EXPECT_FALSE(wing.getBool("on"));
}

TEST_F(DriverEndToEndTest, TheRoofButtonTakesTheRoofOffAndPutsItBack) {
    load(2);
    ASSERT_TRUE(controls.driver->HasRoof);
    EXPECT_TRUE(controls.roof->gameObject().activeSelf()) << "shown on roofed cars";
    engine::GameObject& roof = *controls.driver->roof;
    tap(*controls.roof);
    EXPECT_FALSE(roof.activeSelf());
    // roofOk runs opposite to the roof object's active state: 1 while the roof is off, 0 while it
    // is on.
    EXPECT_EQ(controls.driver->roofOk, 1);
    tap(*controls.roof);
    EXPECT_TRUE(roof.activeSelf());
    EXPECT_EQ(controls.driver->roofOk, 0);
}

TEST_F(DriverEndToEndTest, CarsWithoutWingOrRoofHaveNeither) {
    load(0);
    EXPECT_FALSE(controls.driver->HasWing);
    EXPECT_FALSE(controls.driver->HasRoof);
    EXPECT_EQ(controls.roof, nullptr);
}

TEST_F(DriverEndToEndTest, BumpingAnNpcShakesTheCameraAPlainPostDoesNot) {
    for (float x : {kPlainPostX, kShakePostX}) {
        SCOPED_TRACE(x);
        // Loading again for each post gives a fresh camera, so a shake from one pass cannot count
        // in the other.
        load(0);
        auto* shaker = engine::CameraShaker::find(world.scene());
        ASSERT_NE(shaker, nullptr);
        // Keeps the height at which the car settled, so it neither drops nor starts inside the
        // ground.
        body->teleport({x, body->transform().position().y, 0.0f}, engine::Quat::identity());
        body->setVelocity({0.0f, 0.0f, 8.0f});  // straight into the post ahead
        bool shook = runUntil([&] { return shaker->shaking(); }, 3.0f);
        // Comparing floats exactly is fine here, as x is an unchanged copy of one of the two
        // constants.
        EXPECT_EQ(shook, x == kShakePostX);
        if (shook) {
            EXPECT_FLOAT_EQ(shaker->shakes().back().magnitude(), 4.0f);
            EXPECT_FLOAT_EQ(shaker->shakes().back().fadeOutTime(), 1.0f);
        }
    }
}

}  // namespace
