/*
 * Checks which keys a HELPER component forces into the key store in one frame, depending on its
 * flags. The fixture builds a world, adds the component to an object and seeds power and downforce
 * for car 2. A test then sets the component's fields, runs one frame and reads the keys back. Keys
 * that must stay alone are checked by their seeded value or by being absent.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "state/HELPER.h"

namespace {

class HELPERTest : public ::testing::Test {
  protected:
    HELPERTest() : helper(world.scene().createObject("Helper").addComponent<HELPER>()) {
        world.log().setEcho(false);
        // Seeded so that an untouched key can be told from an overwritten one: 4100 stays unless a
        // test forces 5200.
        world.keys().setFloat("CarHP2", 4100.0f);
        world.keys().setFloat("CarDownF2", 490.0f);
    }
    engine::KeyStore& keys() { return world.keys(); }

    // Declared before helper, because members are initialised in declaration order and helper's
    // initialiser already uses the world.
    engine::World world;
    HELPER& helper;
};

TEST_F(HELPERTest, ApplyWithoutPowerKeepsPowerAndDownforce) {
    helper.Apply = true;
    helper.CurrentCar = 2;
    helper.CarFuel = 3.5f;
    helper.CarPaint = 7;
    helper.Metrics = 1;
    helper.CarHorsePower = 9999.0f;
    helper.CarDownForce = 1.0f;
    world.frame(0.02f);

    EXPECT_EQ(keys().getInt("Car"), 2);
    EXPECT_EQ(keys().getFloat("FuelCar2"), 3.5f);
    EXPECT_EQ(keys().getInt("CarColor2"), 7);
    EXPECT_EQ(keys().getInt("Metrics"), 1);
    EXPECT_EQ(keys().getFloat("CarHP2"), 4100.0f);
    EXPECT_EQ(keys().getFloat("CarDownF2"), 490.0f);
    EXPECT_FALSE(keys().hasKey("OpCar"));
}

TEST_F(HELPERTest, PowerApplyForcesPowerAndDownforceOfTheCurrentCar) {
    helper.Apply = true;
    helper.PowerApply = true;
    helper.CurrentCar = 2;
    helper.CarHorsePower = 5200.0f;
    helper.CarDownForce = 600.0f;
    world.frame(0.02f);

    EXPECT_EQ(keys().getFloat("CarHP2"), 5200.0f);
    EXPECT_EQ(keys().getFloat("CarDownF2"), 600.0f);
}

TEST_F(HELPERTest, PowerApplyAloneForcesNothing) {
    helper.PowerApply = true;
    helper.CurrentCar = 2;
    helper.CarHorsePower = 5200.0f;
    world.frame(0.02f);

    EXPECT_EQ(keys().getFloat("CarHP2"), 4100.0f);
    EXPECT_FALSE(keys().hasKey("Car"));
    EXPECT_FALSE(keys().hasKey("Metrics"));
}

TEST_F(HELPERTest, AIApplyForcesOnlyTheOpponent) {
    helper.AIApply = true;
    helper.Aicar = 4;
    world.frame(0.02f);

    EXPECT_EQ(keys().getInt("OpCar"), 4);
    EXPECT_FALSE(keys().hasKey("Car"));
    EXPECT_FALSE(keys().hasKey("FuelCar0"));
}

}  // namespace
