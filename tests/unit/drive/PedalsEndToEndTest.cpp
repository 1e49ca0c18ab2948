#include "engine/core/Log.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/audio/SoundLibrary.h"
#include "engine/core/ui/Image.h"
#include "scenes/content/GameSounds.h"
#include "unit/drive/DrivingFixture.h"
#include "vehicle/AccAndBrakes.h"
#include "vehicle/BrakeFade.h"
#include "vehicle/BrakeSqueak.h"

namespace {

class PedalsEndToEndTest : public DrivingFixture {
  protected:
    // The value is signed: forward gas is positive and reverse ramps down to -1.
    float gas() const { return controls.driver->acc; }
};

// The normal ramp adds 0.01 per step, so 55 steps give 0.55 and the 56th reaches the 0.56 ceiling.
TEST_F(PedalsEndToEndTest, GasInDriveRampsTo056In56StepsAndTheCarPicksUpSpeed) {
    load(0);
    press(*controls.gas, kGasFinger);
    steps(55);
    // The bound lies half a step above 0.55, so rounding cannot fail it but a ramp one step too
    // early would.
    EXPECT_LT(gas(), 0.555f);
    steps(1);
    EXPECT_NEAR(gas(), 0.56f, 1e-5f);
    EXPECT_EQ(key(keys::Acc), 1);
    steps(100);
    EXPECT_NEAR(gas(), 0.56f, 1e-5f) << "the normal ramp stops there";
    EXPECT_FLOAT_EQ(car->AccelInput(), gas()) << "the drive model gets the ramped gas";
    EXPECT_GT(speedKph(), 15.0f);
    EXPECT_GT(body->transform().position().z, 5.0f) << "forward, along +Z";

    lift(*controls.gas, kGasFinger);
    // A single step is enough, since release drops the gas from 0.56 to 0 instead of ramping it
    // back.
    step();
    EXPECT_EQ(gas(), 0.0f) << "no ramp down";
    EXPECT_EQ(car->AccelInput(), 0.0f);
}

// Sport adds 0.05 per step: 19 steps give about 0.95 and the 20th gives full gas.
TEST_F(PedalsEndToEndTest, SportRampsToFullGasIn20StepsAndKeepsItWhenSwitchedOff) {
    load(0);
    tap(*controls.sport);
    ASSERT_EQ(key(keys::Sport), 1);
    press(*controls.gas, kGasFinger);
    steps(19);
    EXPECT_LT(gas(), 1.0f);
    steps(1);
    // The pair of checks demands that the summed floats reach 1 without falling short, and pass it
    // by no more than 1e-5.
    EXPECT_GE(gas(), 1.0f);
    EXPECT_NEAR(gas(), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(car->AccelInput(), 1.0f);

    // The gas pedal is still held here, so the normal ramp takes over at 1.0, above its own 0.56
    // ceiling, and must not pull the value down.
    tap(*controls.sport);
    ASSERT_EQ(key(keys::Sport), 0);
    steps(20);
    EXPECT_NEAR(gas(), 1.0f, 1e-5f) << "the normal ramp only ever adds";
}

TEST_F(PedalsEndToEndTest, ReverseRampsToFullReverseAndBacksTheCarUp) {
    load(0);
    tap(*controls.reverse);
    press(*controls.gas, kGasFinger);
    // Reverse moves by 0.05 per step like sport, but downwards: 20 steps end at -1.
    steps(20);
    EXPECT_NEAR(gas(), -1.0f, 1e-5f);
    EXPECT_EQ(key(keys::Acc), -1);
    run(2.0f);
    EXPECT_LT(body->transform().position().z, -1.0f);
}

TEST_F(PedalsEndToEndTest, AnEmptyTankCutsTheHeldGasAndRefusesTheNextPress) {
    load(0);
    controls.fuel->FuelConsumption = 8.0f;  // the 8 units left last one second
    press(*controls.gas, kGasFinger);
    // At 8 units a second the tank is empty after about one second; the 3 second limit only keeps
    // a failure from running on. Everything below needs the empty tank, hence the assert.
    ASSERT_TRUE(runUntil([&] { return key(keys::Fuel) == 0; }, 3.0f));
    // One more step lets the pedals react to the fuel key that has just reached 0.
    step();
    EXPECT_EQ(key(keys::Acc), 0) << "cut at once, pedal still held";
    EXPECT_EQ(gas(), 0.0f);
    EXPECT_EQ(car->AccelInput(), 0.0f);
    float coasting = speedKph();
    run(1.0f);
    EXPECT_LE(speedKph(), coasting) << "no more drive";

    lift(*controls.gas, kGasFinger);
    step();
    // Clearing the log after the release makes the count below cover the second press alone.
    world.log().clear();
    press(*controls.gas, kGasFinger);
    step();
    EXPECT_EQ(world.log().count(AccAndBrakes::kEmptyTankLog), 1);
    EXPECT_EQ(key(keys::Acc), 0);
    // With fuel, ten steps of the normal ramp would have brought the gas to about 0.1.
    steps(10);
    EXPECT_EQ(gas(), 0.0f);
}

// Sets heat directly instead of driving, so the fade is exact. The rows fit speed times seconds
// over 600, capped at 1: 100 * 1.2 / 600 = 0.2, 100 * 1.8 / 600 = 0.3, and 9 seconds would give
// 1.5 but count as 1.
TEST_F(PedalsEndToEndTest, FadedBrakesAbove024ReleaseTheRearWheels) {
    load(0);
    const float full = car->m_BrakeTorque;
    struct Case {
        float heatSeconds;  // at 100 km/h, against a resistance of 600
        float fade;
        bool rearBrakes;
    };
    for (Case c :
         {Case{0.0f, 0.0f, true}, {1.2f, 0.2f, true}, {1.8f, 0.3f, false}, {9.0f, 1.0f, false}}) {
        SCOPED_TRACE(c.fade);
        controls.brakeFade->speed = 100.0f;
        controls.brakeFade->seconds = c.heatSeconds;
        press(*controls.brake, kBrakeFinger);
        steps(2);  // braking at a standstill neither heats nor cools
        EXPECT_NEAR(keyf(keys::BrkFade), c.fade, 1e-5f);
        // Even full fade leaves some front braking: 1 - 1 / 1.2 is about a sixth of the torque,
        // while a fade of 0.3 leaves three quarters.
        const float front = (1.0f - c.fade / 1.2f) * full;
        EXPECT_NEAR(wheel(0).brakeTorque, front, 1e-2f);
        EXPECT_NEAR(wheel(1).brakeTorque, front, 1e-2f);
        EXPECT_NEAR(wheel(2).brakeTorque, c.rearBrakes ? front : 0.0f, 1e-2f);
        EXPECT_NEAR(wheel(3).brakeTorque, c.rearBrakes ? front : 0.0f, 1e-2f);
        // Releasing between rows makes the next row start from a fresh press with no torque on the
        // wheels.
        lift(*controls.brake, kBrakeFinger);
        step();
        EXPECT_EQ(wheel(0).brakeTorque, 0.0f);
    }
}

TEST_F(PedalsEndToEndTest, HardBrakingFromHighSpeedFadesTheBrakesAndTintsThem) {
    load(4);
    press(*controls.gas, kGasFinger);
    tap(*controls.sport);
    ASSERT_TRUE(accelerateTo(200.0f, 40.0f));
    lift(*controls.gas, kGasFinger);
    press(*controls.brake, kBrakeFinger);
    step();
    const engine::AudioSource& squeal = *controls.brakeSqueak->squeak;
    EXPECT_TRUE(squeal.isPlaying()) << "braking above 200 km/h";
    EXPECT_EQ(squeal.clip, engine::SoundLibrary::of(world).get(soundName(Sound::BrakeSqueal)))
        << "the squeal is heard, not a silent source";
    EXPECT_TRUE(squeal.loop);
    ASSERT_TRUE(runUntil([&] { return keyf(keys::BrkFade) > 0.24f; }, 5.0f))
        << "fade " << keyf(keys::BrkFade) << " at " << speedKph() << " km/h";
    step();
    EXPECT_GT(wheel(0).brakeTorque, 0.0f);
    EXPECT_EQ(wheel(2).brakeTorque, 0.0f) << "the rear brakes let go";
    EXPECT_LT(controls.brakeLamp->color.g, 1.0f);
    EXPECT_EQ(controls.brakeLamp->color.r, 1.0f);
    lift(*controls.brake, kBrakeFinger);
    run(30.0f);
    EXPECT_EQ(keyf(keys::BrkFade), 0.0f) << "cooled down";
    EXPECT_EQ(controls.brakeLamp->color, engine::Color::white());
}

TEST_F(PedalsEndToEndTest, GasInNeutralRevsOncePerPressAndBurnsNoFuel) {
    load(0);
    // Read before the revving and compared exactly at the end, so even a tiny burn would show.
    const float tank = keyf(keys::fuelCar(0));
    tap(*controls.neutral);
    ASSERT_EQ(key(keys::Drive), 2);
    for (int presses = 1; presses <= 2; ++presses) {
        press(*controls.gas, kGasFinger);
        steps(2);
        // The play count adds up over the loop, so it must equal the number of presses so far.
        EXPECT_EQ(car->NeutralRev->playCount(), presses);
        EXPECT_EQ(key(keys::NeutralRev), 0) << "the request is consumed";
        EXPECT_EQ(key(keys::Acc), 0);
        // Holding the pedal for two more seconds would expose a rev that repeats while the gas is
        // down.
        run(2.0f);
        EXPECT_EQ(car->NeutralRev->playCount(), presses) << "one rev per press";
        lift(*controls.gas, kGasFinger);
        step();
    }
    EXPECT_EQ(keyf(keys::fuelCar(0)), tank);
    EXPECT_LT(speedKph(), 0.5f) << "no drive in neutral";
}

}  // namespace
