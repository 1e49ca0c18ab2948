/*
 * Drives a whole car with touches and checks what engages cruise control, what keeps it and what
 * releases it. Tests bring the car to a speed with driveTo, tap the cruise button and read the
 * outcome from the stored cruise key. A tap lasts two frames and the car coasts once the gas is
 * released, so the speeds used stay well clear of the 24 km/h limit.
 */
#include "unit/drive/DrivingFixture.h"

namespace {

// Cruise control on the test ground, switched by the on-screen button.
class CruiseEndToEndTest : public DrivingFixture {
  protected:
    // Holds the gas until the car is past the speed, then lets go.
    void driveTo(float kph) {
        press(*controls.gas, kGasFinger);
        ASSERT_TRUE(accelerateTo(kph));
        lift(*controls.gas, kGasFinger);
        step();
    }
    bool cruising() { return key(keys::CruiseC) == 1; }
    void engage() {
        // The button is a toggle: a tap while cruise is on would release it.
        if (!cruising()) tap(*controls.cruise);
        ASSERT_TRUE(cruising()) << "at " << speedKph() << " km/h";
    }
};

TEST_F(CruiseEndToEndTest, EngagesOnlyAbove24KphInDriveAndHoldsTheSpeed) {
    load(0);
    driveTo(18.0f);
    tap(*controls.cruise);
    EXPECT_FALSE(cruising()) << "at " << speedKph() << " km/h";

    driveTo(60.0f);
    tap(*controls.cruise);
    ASSERT_TRUE(cruising());
    // The held speed is stored in metres per second, hence the factor 3.6 in the checks. The limit
    // of 58 leaves room for coasting between reaching 60 and the tap.
    const float held = keyf(keys::CruiseCSpeed);
    EXPECT_GT(held * 3.6f, 58.0f);
    run(5.0f);
    EXPECT_NEAR(speedKph(), held * 3.6f, 1.0f) << "held with the gas released";

    tap(*controls.cruise);
    EXPECT_FALSE(cruising()) << "the button releases it";
    run(3.0f);
    EXPECT_LT(speedKph(), held * 3.6f - 1.0f) << "coasting again";
}

TEST_F(CruiseEndToEndTest, RefusedInNeutralAndReverse) {
    load(0);
    driveTo(50.0f);
    // The car is still rolling at close to 50 km/h, so it is the selector and not the speed that
    // causes the refusal.
    for (engine::Button* position : {controls.neutral, controls.reverse}) {
        tap(*position);
        tap(*controls.cruise);
        EXPECT_FALSE(cruising());
    }
}

TEST_F(CruiseEndToEndTest, EveryPedalActionReleasesItButLettingGoOfTheGas) {
    load(0);
    // Braking below costs speed, and engage() needs more than 24 km/h each time, so the car starts
    // with plenty to spare.
    driveTo(90.0f);

    // Letting go of the gas keeps it: engaged with the gas held, then released.
    press(*controls.gas, kGasFinger);
    step();
    engage();
    lift(*controls.gas, kGasFinger);
    step();
    EXPECT_TRUE(cruising()) << "gas release";

    press(*controls.gas, kGasFinger);
    step();
    EXPECT_FALSE(cruising()) << "gas press";
    lift(*controls.gas, kGasFinger);
    step();

    struct Pedal {
        engine::Button* button;
        const char* name;
    };
    for (Pedal pedal : {Pedal{controls.brake, "brake"}, {controls.handbrake, "handbrake"}}) {
        engage();
        press(*pedal.button, kBrakeFinger);
        step();
        EXPECT_FALSE(cruising()) << pedal.name << " press";
        // The press has already released cruise, so without engaging again the check after the
        // lift would pass whatever the lift did.
        engage();  // engaged again with the pedal held
        lift(*pedal.button, kBrakeFinger);
        step();
        EXPECT_FALSE(cruising()) << pedal.name << " release";
    }

    for (engine::Button* position : {controls.drive, controls.neutral}) {
        // Cruise engages only in drive, and this button itself releases cruise, so it has to come
        // before engage().
        tap(*controls.drive);
        engage();
        tap(*position);
        EXPECT_FALSE(cruising()) << "position button";
    }
}

TEST_F(CruiseEndToEndTest, SportModeLeavesItEngaged) {
    load(0);
    driveTo(60.0f);
    engage();
    tap(*controls.sport);
    EXPECT_TRUE(cruising());
    EXPECT_EQ(key(keys::Sport), 1);
}

}  // namespace
