/*
 * Checks how the tank burns, saves and displays fuel. The level FuelQ runs from 0 to 10 whatever
 * the tank's size, while FuelLeft and Consumption are in the units of GasTank. The fixture stores
 * a level and fills in the component's fields before the first frame, because the component reads
 * them when it starts. Tests then set driving keys, run physics steps and compare the level, the
 * keys and the gauge.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/ui/Image.h"
#include "state/Keys.h"
#include "vehicle/Fuel.h"

using namespace engine;

namespace {

constexpr int kStepsPerSecond = 50;

class FuelTest : public ::testing::Test {
  protected:
    FuelTest() {
        world.log().setEcho(false);
        world.keys().setFloat(keys::fuelCar(1), 8.0f);
        auto& gauge = world.scene().createObject("FuelGauge");
        fuel = &gauge.addComponent<Fuel>();
        fuel->CurrentCar = 1;
        fuel->GasTank = 50.0f;
        fuel->FuelConsumption = 0.01f;
        fuel->FuelLoad = &gauge.addComponent<Image>();
        for (auto& bg : fuel->Bg) bg = &world.scene().createObject("bg", &gauge);
        world.frame(0.0f);
    }
    void steps(int n) { world.runFrames(n); }
    KeyStore& k() { return world.keys(); }

    World world;
    Fuel* fuel = nullptr;
};

TEST_F(FuelTest, GasForwardOrReverseAndCruiseBurnAtTheFullRate) {
    for (auto [key, value] : {std::pair{keys::Acc, 1}, {keys::Acc, -1}, {keys::CruiseC, 1}}) {
        SCOPED_TRACE(std::string(key) + " " + std::to_string(value));
        float before = fuel->FuelQ;
        float usedBefore = k().getFloat(keys::Consumption);
        k().setInt(key, value);
        steps(10 * kStepsPerSecond);
        // Removed so that the next case burns through its own key alone.
        k().deleteKey(key);
        // Ten seconds at 0.01 per second take 0.1 off the level.
        EXPECT_NEAR(before - fuel->FuelQ, 0.1f, 5e-4f);  // single-precision steps
        // A level of 10 is a full tank of 50, so 0.1 of level is 0.5 of fuel; FuelLeft below uses
        // the same factor of 5.
        EXPECT_NEAR(k().getFloat(keys::Consumption) - usedBefore, 0.1f * 50 / 10, 3e-3f);
        EXPECT_FLOAT_EQ(k().getFloat(keys::fuelCar(1)), fuel->FuelQ);
        EXPECT_FLOAT_EQ(k().getFloat(keys::FuelLeft), fuel->FuelQ * 5.0f);
        EXPECT_FLOAT_EQ(fuel->FuelLoad->fillAmount(), fuel->FuelQ / 10.0f);
    }
}

TEST_F(FuelTest, FreeRevvingAndCoastingCostNothing) {
    k().setInt(keys::Neutral, 1);  // gas held in neutral: "Acc" stays 0
    steps(500);
    EXPECT_FLOAT_EQ(fuel->FuelQ, 8.0f);
    // The key stays absent, not 0, until something has been burnt.
    EXPECT_FALSE(k().hasKey(keys::Consumption));
}

TEST_F(FuelTest, ATankRunningDryStopsSavingAndRaisesTheEmptyFlag) {
    fuel->FuelQ = 0.0015f;  // a sliver less than one step of gas at 0.1 per second
    // One step of 0.02 s now burns 0.002, more than the 0.0015 left, so the level would end at
    // -0.0005 without the limit.
    fuel->FuelConsumption = 0.1f;
    k().setInt(keys::Acc, 1);
    steps(1);
    EXPECT_EQ(k().getInt(keys::Fuel), 0);
    // FuelQ was set directly, so the store still holds the level from the fixture.
    EXPECT_FLOAT_EQ(k().getFloat(keys::fuelCar(1)), 8.0f)
        << "the step that empties the tank does not save it";
    EXPECT_FLOAT_EQ(fuel->FuelQ, 0.0f) << "limited to the empty mark";
    EXPECT_FLOAT_EQ(k().getFloat(keys::FuelLeft), 0.0f);
    EXPECT_FLOAT_EQ(fuel->FuelLoad->fillAmount(), 0.0f);
    float used = k().getFloat(keys::Consumption);
    steps(50);
    EXPECT_EQ(k().getInt(keys::Fuel), 0);
    EXPECT_FLOAT_EQ(k().getFloat(keys::Consumption), used) << "stops growing once empty";
}

TEST_F(FuelTest, TheGaugeBackgroundHidesInTheInteriorView) {
    k().setInt(keys::tachInside, 1);
    steps(1);
    for (auto* bg : fuel->Bg) EXPECT_FALSE(bg->activeSelf());
    k().setInt(keys::tachInside, 0);
    steps(1);
    for (auto* bg : fuel->Bg) EXPECT_TRUE(bg->activeSelf());
}

}  // namespace
