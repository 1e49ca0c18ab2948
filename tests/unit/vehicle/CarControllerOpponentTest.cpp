/*
 * Drives a car spawned with ai set and checks that it runs on its own boosted values, apart from
 * the player's keys. Each test loads the opponent scene through driveOpponent, holds inputs on the
 * driver and steps the physics. Keys written before the load are in place when the car starts;
 * keys written after it meet a car that has settled for one second.
 */
#include <gtest/gtest.h>

#include "engine/core/audio/AudioSource.h"
#include "unit/vehicle/DriveTestGround.h"

namespace {

class OpponentCar : public DriveTestGround {};

TEST_F(OpponentCar, IsStrongerThanItsSceneValuesAndIgnoresTheGearbox) {
    // Fake catalogue values: an opponent must not read them.
    world.keys().setFloat("CarHP0", 1.0f);
    world.keys().setFloat("CarTop0", 1.0f);
    driveOpponent();
    EXPECT_TRUE(car->AI);
    EXPECT_FLOAT_EQ(car->Horsepower, 4000.0f);
    EXPECT_FLOAT_EQ(car->StartDownforce, 180.0f);
    // The base values stay as they are and the boost shows only in the working values: 4000
    // becomes 4840 and 180 becomes 217.8.
    EXPECT_FLOAT_EQ(car->m_FullTorqueOverAllWheels, 4000.0f * 1.21f);
    EXPECT_FLOAT_EQ(car->m_Downforce, 180.0f * 1.21f);

    world.keys().setInt("Sport", 1);
    // Drive 0 is reverse, which would leave a player's car a single gear; seven gears and a rising
    // gear index below show that the opponent ignores it.
    world.keys().setInt("Drive", 0);
    world.keys().setInt("NeutralRev", 1);
    driver->gas(1.0f);
    run(6.0f);
    EXPECT_FLOAT_EQ(car->m_FullTorqueOverAllWheels, 4000.0f * 1.21f);
    EXPECT_FLOAT_EQ(car->m_Topspeed, 260.0f);
    EXPECT_EQ(car->NoOfGears, 7);
    EXPECT_GT(car->m_GearNum, 0);
    EXPECT_GT(car->m_CurrentTorque, 4000.0f) << "traction control climbs to the boosted total";
    EXPECT_GT(speedKph(), 100.0f);
    EXPECT_EQ(world.keys().getInt("NeutralRev"), 1) << "the free-rev request is the player's";
    EXPECT_EQ(car->NeutralRev->playCount(), 0);
}

TEST_F(OpponentCar, WritesNoDrivingKeys) {
    driveOpponent();
    driver->gas(1.0f);
    run(5.0f);
    driver->release();
    driver->handbrake = 1.0f;
    run(5.0f);
    // Tests for the key itself, because a written 0 would look the same as a key nobody wrote.
    for (const char* key : {"CarSpeed", "Revs", "Gear", "NoOfGears"})
        EXPECT_FALSE(world.keys().hasKey(key)) << key;
}

TEST_F(OpponentCar, IsHeldByThePlayersCruiseControlAboveTheThreshold) {
    driveOpponent();
    driver->gas(1.0f);
    // runUntil returns -1 on a timeout, so a car too slow for the test ends it here.
    ASSERT_GT(runUntil([&] { return speedKph() > 80.0f; }, 10.0f), 0.0f);
    world.keys().setInt("CruiseC", 1);
    // The key holds metres per second: 50 km/h is about 13.9. The gas stays held, so the drop from
    // 80 is not a matter of coasting.
    world.keys().setFloat("CruiseCSpeed", 50.0f / 3.6f);
    run(2.0f);
    EXPECT_NEAR(speedKph(), 50.0f, 1.0f);
}

}  // namespace
