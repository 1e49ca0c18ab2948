#include <gtest/gtest.h>

#include "unit/vehicle/DriveTestGround.h"

namespace {

class CarControllerKeys : public DriveTestGround {};

// Stopping, the published speed and revs keep the last values worth showing instead of
// dropping to 0.
TEST_F(CarControllerKeys, AStoppedCarKeepsTheLastSpeedAndRevsItPublished) {
    drive(0);
    driver->gas(1.0f);
    run(3.0f);
    driver->release();
    driver->handbrake = 1.0f;
    float lastSpeedSeen = 0.0f;
    float lastRevsSeen = 0.0f;
    for (int i = 0; i < 10 * 50; ++i) {
        const float speed = body->velocity().magnitude();  // what the next drive step sees
        step();
        if (speed > 0.28f) lastSpeedSeen = speed;
        if (car->Revs() >= 0.1f) lastRevsSeen = car->Revs();
    }
    ASSERT_LT(speedKph(), 0.1f) << "the car has stopped";
    ASSERT_LT(car->Revs(), 0.1f);
    EXPECT_GT(lastSpeedSeen, 0.28f);
    EXPECT_FLOAT_EQ(world.keys().getFloat("CarSpeed"), lastSpeedSeen);
    EXPECT_GE(lastRevsSeen, 0.1f);
    EXPECT_FLOAT_EQ(world.keys().getFloat("Revs"), lastRevsSeen);
}

// Selecting reverse leaves a single gear: the gear index steps down one per step and the key
// follows it on every step.
TEST_F(CarControllerKeys, ReverseTakesTheGearDownOneStepAtATime) {
    drive(0);
    car->m_GearNum = 5;
    world.keys().setInt("Drive", 0);
    for (int expected = 4; expected >= 0; --expected) {
        step();
        ASSERT_EQ(car->NoOfGears, 1);
        ASSERT_EQ(car->m_GearNum, expected);
        ASSERT_EQ(world.keys().getInt("Gear"), expected);
    }
    run(0.5f);
    EXPECT_EQ(car->m_GearNum, 0) << "never below first gear";
    EXPECT_EQ(world.keys().getInt("Gear"), 0);
    // Back in drive the car has all its gears again.
    world.keys().setInt("Drive", 1);
    step();
    EXPECT_EQ(car->NoOfGears, 7);
    EXPECT_FLOAT_EQ(car->MaxSpeed(), 260.0f);
}

}  // namespace
