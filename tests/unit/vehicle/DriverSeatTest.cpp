#include <gtest/gtest.h>

#include "unit/vehicle/DriveTestGround.h"
#include "vehicle/DriverSeat.h"

namespace {

// A driver that counts how often it is asked and answers what the test set.
class CountingDriver : public CarDriver {
  public:
    int asked = 0;
    bool answers = true;
    DriveInput input;
    bool drive(DriveInput& out) override {
        ++asked;
        out = input;
        return answers;
    }
};

class DriverSeatTest : public DriveTestGround {
  protected:
    // The player's car of the test ground, held by the fixture's driver, and a second driver
    // on an object of its own, as an autopilot or a race director would be.
    void SetUp() override {
        drive(0);
        seat = body->gameObject().getComponent<DriverSeat>();
        ASSERT_NE(seat, nullptr);
        other = &world.scene().createObject("Autopilot").addComponent<CountingDriver>();
    }
    DriverSeat* seat = nullptr;
    CountingDriver* other = nullptr;
};

TEST_F(DriverSeatTest, TheSeatAsksOnlyItsDriverOncePerPhysicsStep) {
    EXPECT_EQ(seat->driver(), driver);
    EXPECT_EQ(driver->seat(), seat);
    EXPECT_EQ(seat->car(), car);
    step();
    EXPECT_EQ(other->asked, 0) << "not in the seat";

    seat->setDriver(other);
    EXPECT_EQ(driver->seat(), nullptr);
    EXPECT_EQ(other->seat(), seat);
    other->input.accel = other->input.footbrake = 0.7f;
    driver->gas(1.0f);  // no longer asked
    world.frame(3 * kStep);
    EXPECT_EQ(other->asked, 3);
    EXPECT_FLOAT_EQ(car->AccelInput(), 0.7f);
}

TEST_F(DriverSeatTest, AnAutopilotTakesOverAndHandsTheCarBack) {
    CarDriver* player = seat->driver();
    driver->gas(1.0f);
    run(3.0f);
    const float playerSpeed = speedKph();
    ASSERT_GT(playerSpeed, 50.0f);

    seat->setDriver(other);
    other->input.handbrake = 1.0f;  // the autopilot stops the car, the player's gas still held
    run(5.0f);
    EXPECT_LT(speedKph(), 1.0f);
    EXPECT_FLOAT_EQ(car->AccelInput(), 0.0f);

    seat->setDriver(player);
    run(3.0f);
    EXPECT_GT(speedKph(), 50.0f) << "the player's gas drives again";
    EXPECT_EQ(other->seat(), nullptr);
}

// The drag opponent waits for "GO" this way: the car is not driven, so it keeps the torques
// of its last step.
TEST_F(DriverSeatTest, ADeclinedStepAnEmptySeatAndADisabledDriverLeaveTheCarAlone) {
    driver->gas(1.0f);
    run(0.5f);
    const float torque = wheel(0).motorTorque;
    ASSERT_GT(torque, 0.0f);
    seat->setDriver(other);
    other->answers = false;
    auto driveIsLeftAlone = [&](const char* why) {
        SCOPED_TRACE(why);
        run(0.2f);
        EXPECT_FLOAT_EQ(wheel(0).motorTorque, torque);
        EXPECT_FLOAT_EQ(car->AccelInput(), 1.0f) << "the input of the last Move";
    };
    driveIsLeftAlone("declined");
    EXPECT_EQ(other->asked, 10);

    other->answers = true;
    other->setEnabled(false);
    driveIsLeftAlone("disabled");
    EXPECT_EQ(other->asked, 10);

    seat->setDriver(nullptr);
    other->setEnabled(true);
    driveIsLeftAlone("empty");
    EXPECT_EQ(other->asked, 10);
}

TEST_F(DriverSeatTest, ADriverThatGoesLeavesItsSeatEmpty) {
    world.scenes().load(kOpponentScene);
    step();
    DriverSeat* opponentSeat = world.scene().findWithTag("AIcar")->getComponent<DriverSeat>();
    ASSERT_NE(opponentSeat, nullptr);
    engine::GameObject& holder = world.scene().createObject("Autopilot");
    auto& autopilot = holder.addComponent<CountingDriver>();
    opponentSeat->setDriver(&autopilot);
    step();
    EXPECT_EQ(autopilot.asked, 1);

    world.scene().destroy(holder);
    step();  // the object goes at the end of this frame
    EXPECT_EQ(opponentSeat->driver(), nullptr);
    run(0.5f);  // and nobody drives a driver that is gone
}

TEST_F(DriverSeatTest, TakingASecondSeatLeavesTheFirst) {
    engine::GameObject& second = buildCar(world.scene(), CarSpawn{0, true, {10.0f, 0.0f, 0.0f}});
    step();
    auto* secondSeat = second.getComponent<DriverSeat>();
    secondSeat->setDriver(driver);
    EXPECT_EQ(seat->driver(), nullptr);
    EXPECT_EQ(secondSeat->driver(), driver);
    EXPECT_EQ(driver->seat(), secondSeat);
}

}  // namespace
