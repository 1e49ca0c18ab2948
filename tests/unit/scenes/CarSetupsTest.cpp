/*
 * Checks the table of car setups against the facts the game relies on: weights, gears, speed unit,
 * wheel positions and the answer for a bad index. The loops run over the whole catalogue, and
 * SCOPED_TRACE adds the car's number to any failure.
 */
#include <gtest/gtest.h>

#include <string>

#include "scenes/tuning/CarSetups.h"
#include "state/Catalogue.h"

namespace {

TEST(CarSetups, EveryCatalogueCarHasItsWeightSevenGearsAndKph) {
    // Indexed by car number, so the order must follow the catalogue.
    const float weights[kCarCount] = {1585, 2200, 2500, 1620, 1437, 1526};
    for (int n = 0; n < kCarCount; ++n) {
        SCOPED_TRACE("car " + std::to_string(n));
        const CarSetup& s = carSetup(n);
        EXPECT_FLOAT_EQ(carMass(n), weights[n]);
        EXPECT_EQ(s.drive.gears, 7);
        EXPECT_EQ(s.drive.speedType, SpeedType::KPH);
        EXPECT_GT(s.drive.brakeTorque, 0.0f);
        EXPECT_GT(s.drive.reverseTorque, 0.0f);
        EXPECT_GE(s.drive.tractionControl, 0.0f);
        EXPECT_LE(s.drive.tractionControl, 1.0f);
    }
}

TEST(CarSetups, WheelsSitUnderTheBodyInPairs) {
    for (int n = 0; n < kCarCount; ++n) {
        SCOPED_TRACE("car " + std::to_string(n));
        const CarSetup& s = carSetup(n);
        for (int axle = 0; axle < 2; ++axle) {
            // Axle 0 gives wheels 0 and 1, axle 1 gives 2 and 3: the left wheel is the even one.
            const engine::Vec3 left = wheelMount(s, 2 * axle);
            const engine::Vec3 right = wheelMount(s, 2 * axle + 1);
            EXPECT_LT(left.x, 0.0f) << "even wheels on the left";
            EXPECT_FLOAT_EQ(left.x, -right.x);
            EXPECT_FLOAT_EQ(left.z, right.z);
            EXPECT_LT(std::abs(left.z), s.body.size.z / 2.0f) << "inside the body's length";
            EXPECT_LT(std::abs(left.x), s.body.size.x / 2.0f) << "inside the body's width";
        }
        EXPECT_GT(wheelMount(s, 0).z, wheelMount(s, 2).z) << "wheels 0 and 1 are the front";
    }
}

TEST(CarSetups, AnIndexOutsideTheCatalogueGivesCarZero) {
    // Compares addresses: a bad index must return car zero's own entry, not an equal copy. Both
    // ends are tried, one past the last car and below zero.
    EXPECT_EQ(&carSetup(6), &carSetup(0));
    EXPECT_EQ(&carSetup(-1), &carSetup(0));
    EXPECT_FLOAT_EQ(carMass(9), 1585.0f);
}

}  // namespace
