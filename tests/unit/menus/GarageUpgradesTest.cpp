/*
 * Drives the main menu's garage shop and checks what it offers, charges and saves for engine, top
 * speed, fuel and paint. Tests act through clicks and held fingers, or call a shop method directly
 * to get past a hidden or locked control or to fit two presses into one frame. Results are read
 * from the shop's labels, which follow the save as frames run, and from saved keys that carry the
 * car's number. The constructor's large purse keeps money out of the way, so a test about being
 * short of coins lowers it first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GarageFixture.h"
#include "engine/core/render/MeshRenderer.h"
#include "vehicle/CarColor.h"

using namespace engine;

namespace {

class GarageUpgradesTest : public GarageFixture {
  protected:
    // The six upgrades of car 5 alone take 1550 * 21 = 32550 coins, so the purse has to stay well
    // above that.
    GarageUpgradesTest() { setCoins(100000); }
    bool shown(const std::string& name) {
        GameObject* o = world.scene().findIncludingInactive(name);
        return o && o->activeInHierarchy();
    }
    // The result of findChild is dereferenced unchecked, so pass only a swatch that has a Lock
    // child. An inactive lock is still returned, which lets a test check that it has gone.
    GameObject& lockOf(int swatch) {
        return *object("Swatch" + std::to_string(swatch)).findChild("Lock");
    }
    // The paint on the car on the stand's body.
    Color bodyColour() {
        auto* body = selector->instan->findChild("Model/Body")->getComponent<MeshRenderer>();
        return body->color();
    }
};

TEST_F(GarageUpgradesTest, TheEngineOfferOfTheFirstCar) {
    open("EngineButton");
    EXPECT_EQ(text("POWERValue"), "375") << "the car's figures stay as they are";
    EXPECT_EQ(shop->hp->text, "396");
    EXPECT_EQ(shop->hpPlus->text, "(+21)");
    EXPECT_EQ(shop->tq->text, "374");
    EXPECT_EQ(shop->tqPlus->text, "(+20)");
    EXPECT_EQ(shop->EngineCost->text, "800");
}

TEST_F(GarageUpgradesTest, SixEngineUpgradesOneAfterAnother) {
    open("EngineButton");
    int paid = 0;
    // The expected values are multiplied up step by step in float, as the exact comparisons below
    // need: a single power of 1.04 could round differently in the last digit.
    float torque = 4000.0f, downForce = 180.0f;
    for (int k = 1; k <= 6; ++k) {
        int before = coins();
        click("UpgradeEngine");
        paid += before - coins();
        EXPECT_EQ(before - coins(), 800 * k) << "upgrade " << k;
        torque *= 1.04f;
        downForce *= 1.02f;
    }
    // The price grows by 800 a step, so the sum is 800 * (1 + 2 + ... + 6) = 16800 and 83200 coins
    // remain.
    EXPECT_EQ(paid, 21 * 800);
    EXPECT_EQ(keys().getInt("CarEngine0"), 6);
    EXPECT_EQ(keys().getString("CarHPd0"), "520");
    EXPECT_EQ(keys().getFloat("CarTQ0"), 491.0f);
    EXPECT_EQ(keys().getFloat("CarHP0"), torque);
    EXPECT_EQ(keys().getFloat("CarDownF0"), downForce);
    EXPECT_FALSE(shop->EngineUpgrades->activeSelf());
    EXPECT_TRUE(shop->EngineUpgradesMax->activeSelf());

    int before = coins();
    // Called directly because the panel with the button is now inactive. With 83200 coins left the
    // refusal can't come from the price, and the closed advert panel confirms it.
    shop->UnlockEngine();
    EXPECT_EQ(coins(), before) << "there is no seventh";
    EXPECT_FALSE(adsOpen());
}

// No frame runs between the two calls, so the labels have no chance to refresh. The second call
// has to work from the saved step: reusing the first offer would store 396 again and charge 800
// instead of 1600.
TEST_F(GarageUpgradesTest, TwoUpgradePressesInOneFrameEachTakeTheOfferOfTheirOwnStep) {
    shop->UnlockEngine();
    shop->UnlockEngine();
    EXPECT_EQ(keys().getString("CarHPd0"), "418");  // 375, then 396, then 418
    EXPECT_EQ(keys().getInt("CarEngine0"), 2);
    EXPECT_EQ(coins(), 100000 - 800 - 1600);
}

// The second price is checked against the 200 coins left by the first purchase. A refusal changes
// neither the coins nor the step, and opens the advert panel.
TEST_F(GarageUpgradesTest, AnUpgradePressNeverTakesTheCoinsBelowZero) {
    setCoins(1000);
    shop->UnlockEngine();  // 800
    shop->UnlockEngine();  // 1600: too dear now
    EXPECT_EQ(coins(), 200);
    EXPECT_EQ(keys().getInt("CarEngine0"), 1);
    EXPECT_TRUE(adsOpen());
}

TEST_F(GarageUpgradesTest, DearerCarsCostMoreToUpgrade) {
    keys().setInt("CarPrice5", 595959);
    browseTo(5);
    open("EngineButton");
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(shop->EngineCost->text, std::to_string(1550 * k));
        click("UpgradeEngine");
    }
}

TEST_F(GarageUpgradesTest, TheTopSpeedOfferInEitherUnits) {
    open("TopSpeedButton");
    EXPECT_EQ(shop->topSpeedUp->text, "266");
    EXPECT_EQ(shop->topSdiff->text, "(+6)");
    EXPECT_EQ(shop->topSCost->text, "600");
    // The labels are rebuilt from the setting as frames run, without reopening the panel. 266 km/h
    // is about 165.3 mph, shown as 165; the gain of 6 km/h is about 3.7 mph but reads +3, so it is
    // not simply the converted gain rounded to nearest.
    keys().setInt("Metrics", 1);
    frames(2);
    EXPECT_EQ(shop->topSpeedUp->text, "165");
    EXPECT_EQ(shop->topSdiff->text, "(+3)");
}

// Each step adds 6 km/h, so 260 + 6 * 6 = 296, and the sixth step costs 600 * 6 = 3600.
TEST_F(GarageUpgradesTest, SixTopSpeedUpgradesReach296) {
    open("TopSpeedButton");
    int last = 0;
    for (int k = 1; k <= 6; ++k) {
        int before = coins();
        click("UpgradeTopSpeed");
        last = before - coins();
    }
    EXPECT_EQ(keys().getFloat("CarTop0"), 296.0f);
    EXPECT_EQ(last, 3600);
    EXPECT_EQ(keys().getInt("CarTopSpd0"), 6);
    EXPECT_TRUE(shop->TopMax->activeSelf());
    EXPECT_EQ(text("TOP SPEEDValue"), "296");
}

TEST_F(GarageUpgradesTest, AnImperialTopSpeedUpgradeStoresKilometresPerHour) {
    keys().setInt("Metrics", 1);
    open("TopSpeedButton");
    click("UpgradeTopSpeed");
    // The saved speed is the whole number of miles offered, converted back: 165 mph gives about
    // 265.54 km/h, not the 266 a metric purchase stores.
    EXPECT_NEAR(keys().getFloat("CarTop0"), 165.0f * 3.6f / 2.2369363f, 1e-3f);
}

TEST_F(GarageUpgradesTest, HoldingThePumpFillsTheTankToFullAndPaysForWhatWentIn) {
    open("FuelButton");
    EXPECT_EQ(shop->fill->text, "80%");
    GameObject& pump = object("Pump");
    fingerDown(pump);  // the first of the 40 frames it is held
    // Each held frame adds half a point, so 40 frames take the tank from 80 to 100. At 4 coins a
    // point the 20 points cost 80.
    frames(39);
    EXPECT_EQ(shop->fill->text, "100%");
    EXPECT_EQ(shop->fillDiff->text, "(+20%)");
    EXPECT_EQ(shop->fillCost->text, "80");
    frames(10);
    EXPECT_EQ(shop->fill->text, "100%") << "the pump stops at a full tank";
    fingerUp(pump);
    EXPECT_EQ(shop->fillCost->text, "80");
    EXPECT_EQ(keys().getFloat("FuelCar0"), 8.0f) << "nothing is in the tank until paid";

    click("PayFuel");
    EXPECT_EQ(keys().getFloat("FuelCar0"), 10.0f);
    EXPECT_EQ(coins(), 100000 - 80);
    EXPECT_TRUE(shop->FullScreen->activeSelf());
    EXPECT_FALSE(shop->FillScreen->activeSelf());
}

TEST_F(GarageUpgradesTest, ATankNotOnTheHalfPercentStopsAtExactlyFull) {
    keys().setFloat("FuelCar0", 7.96f);  // 79.6 %
    open("FuelButton");
    GameObject& pump = object("Pump");
    fingerDown(pump);
    // 40 steps reach only 99.6, and a full 41st would give 100.1, so the last step must be cut to
    // 0.4. Holding for 60 more frames also shows that the level stays there.
    frames(60);
    fingerUp(pump);
    EXPECT_FLOAT_EQ(shop->fillDisplay, 100.0f);
    EXPECT_NEAR(shop->currFill, 20.4f, 1e-3f);
    EXPECT_EQ(shop->fillCost->text, "82");  // 81.6 coins for 20.4 points
    click("PayFuel");
    // Compared exactly, since a tank a rounding error short of 10 would not count as full.
    EXPECT_EQ(keys().getFloat("FuelCar0"), 10.0f);
    EXPECT_EQ(coins(), 100000 - 82);
}

TEST_F(GarageUpgradesTest, AFullTankCannotStartFilling) {
    keys().setFloat("FuelCar0", 10.0f);
    world.frame(kStep);
    EXPECT_TRUE(shop->FullScreen->activeSelf());
    // Calls the pump's handler directly, as the full-tank panel is up. Neither the filling flag
    // nor the pending-fill flag may be set.
    shop->FillButton(1);
    EXPECT_EQ(shop->filling, 0);
    EXPECT_EQ(shop->StartedFill, 0);
}

TEST_F(GarageUpgradesTest, APendingFillWaitsWhenShortOfCoinsAndGoesWithTheArrows) {
    open("FuelButton");
    GameObject& pump = object("Pump");
    fingerDown(pump);
    // With the frame of the press this makes 10 frames: 5 points, or 20 coins, twice what the
    // player is then given.
    frames(9);
    fingerUp(pump);
    setCoins(10);
    click("PayFuel");
    EXPECT_TRUE(adsOpen());
    EXPECT_EQ(shop->fillCost->text, "20") << "the fill stays pending";
    EXPECT_EQ(keys().getFloat("FuelCar0"), 8.0f);
    menu().AdsMenu();  // the player closes the advert panel
    run(0.5f);
    // Moving to another car drops the unpaid fill, so it can't be charged to the next one.
    click("ArrowRight");
    EXPECT_EQ(shop->StartedFill, 0);
    EXPECT_EQ(shop->currFill, 0.0f);
}

TEST_F(GarageUpgradesTest, APaintCosts500AndItsLockGoes) {
    open("PaintButton");
    // One coin below the price, then exactly the price, to pin the limit: 500 is enough and leaves
    // zero.
    setCoins(499);
    click(lockOf(3));
    EXPECT_TRUE(adsOpen());
    EXPECT_EQ(coins(), 499);
    EXPECT_TRUE(lockOf(3).activeSelf());

    menu().AdsMenu();
    setCoins(500);
    click(lockOf(3));
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(keys().getInt("Car0ColorUnlock3"), 1);
    EXPECT_FALSE(lockOf(3).activeSelf());
    EXPECT_TRUE(lockOf(4).activeSelf()) << "the other paints stay locked";
}

TEST_F(GarageUpgradesTest, ALockedSwatchDoesNotPaintEvenWhenAskedInCode) {
    // Bypasses the lock that takes the touches, so the method itself must refuse. Nothing is
    // saved, no spray sounds and the body keeps its colour.
    shop->ChangePaintColor(7);
    frames(3);
    EXPECT_FALSE(keys().hasKey("CarColor0"));
    EXPECT_EQ(shop->spray->playCount(), 0);
    EXPECT_EQ(bodyColour(), Color::white());
}

TEST_F(GarageUpgradesTest, EveryPaintOnceBoughtShowsOnTheCar) {
    open("PaintButton");
    for (int i = 0; i < CarMenu::kPaints; ++i) {
        // A swatch may have no lock or an inactive one, so only an active lock is clicked. That
        // click buys the paint; the next one, on the swatch, applies it.
        if (GameObject* lock = object("Swatch" + std::to_string(i)).findChild("Lock");
            lock && lock->activeSelf())
            click(*lock);
        click("Swatch" + std::to_string(i));
        frames(2);
        EXPECT_EQ(keys().getInt("CarColor0"), i);
        EXPECT_EQ(bodyColour(), CarColor::palette()[i]) << "paint " << i;
    }
    // One spray for each paint applied, so the clicks that bought them add none.
    EXPECT_EQ(shop->spray->playCount(), CarMenu::kPaints);
}

TEST_F(GarageUpgradesTest, APaintBoughtForOneCarStaysLockedOnAnother) {
    keys().setInt("CarPrice1", 595959);
    open("PaintButton");
    click(lockOf(5));
    // Stops here if the purchase failed, because the lock on the other car would then prove
    // nothing.
    ASSERT_EQ(keys().getInt("Car0ColorUnlock5"), 1);
    click("ArrowRight");
    open("PaintButton");
    EXPECT_TRUE(lockOf(5).activeSelf());
}

}  // namespace
