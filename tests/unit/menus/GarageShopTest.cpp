/*
 * Uses the garage shop of the menu scene as a player would and checks its figures, prices,
 * purchases and camera. The arrows move the selector's index, and the shop's texts, price and side
 * menus follow the car it points to. Ownership is kept in the car's price key, where 595959
 * replaces the price once the car is bought. A purchase starts a showcase of ten seconds with the
 * shop's view and arrows away, and selecting a car or going back returns to the main menu.
 */
#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "instruments/DisplayCamera.h"

using namespace engine;

namespace {

class GarageShopTest : public GarageFixture {
  protected:
    // The unit label that follows a figure in its panel.
    std::string unitBeside(const std::string& figure) {
        const auto& row = object(figure).parent()->children();
        // The unit is the child right after its figure. Stopping one short of the end keeps i + 1
        // in range, and a figure without a neighbour gives an empty text.
        for (size_t i = 0; i + 1 < row.size(); ++i)
            if (row[i]->name() == figure) return row[i + 1]->getComponent<Text>()->text;
        return {};
    }
};

// Limits instead of one exact colour, so a change of shade does not break the tests.
bool redder(Color c) {
    return c.r > 0.7f && c.g < 0.3f && c.b < 0.3f;
}
// Green is left open here, so a light blue counts as well.
bool bluer(Color c) {
    return c.b > 0.7f && c.r < 0.4f;
}

TEST_F(GarageShopTest, AFreshSaveShowsTheOwnedFirstCarWithSelectInRed) {
    EXPECT_EQ(text("CarName"), "4Door Sport");
    EXPECT_EQ(text("POWERValue"), "375");
    EXPECT_EQ(text("TORQUEValue"), "354");
    EXPECT_EQ(text("WEIGHTValue"), "1,585");
    EXPECT_EQ(text("TOP SPEEDValue"), "260");
    EXPECT_EQ(text("CarPrice"), "SELECT");
    EXPECT_TRUE(redder(colourOf("CarPrice")));
    EXPECT_TRUE(shop->carSel[0]->activeSelf());
    EXPECT_FALSE(shop->carSel[1]->activeSelf());
    // The first four side menus go with an owned car and the last four with one for sale, so one
    // group is on while the other is off.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shop->SideMenus[i]->activeSelf(), i < 4) << i;
}

TEST_F(GarageShopTest, FiguresFollowTheUnitsThePlayerChose) {
    keys().setInt("Metrics", 1);
    frames(2);
    // 1585 x 2.2046 is about 3494.3, shown as 3,494; 260 x 0.6214 is about 161.6, which rounds up
    // to 162.
    EXPECT_EQ(text("WEIGHTValue"), "3,494");   // 1585 kg
    EXPECT_EQ(text("TOP SPEEDValue"), "162");  // 260 km/h
    EXPECT_EQ(unitBeside("TOP SPEEDValue"), "mph");
    EXPECT_EQ(unitBeside("WEIGHTValue"), "lb");

    keys().setInt("Metrics", 0);
    click("ArrowRight");
    EXPECT_EQ(text("CarName"), "Sport SUV");
    EXPECT_EQ(text("WEIGHTValue"), "2,200");
    EXPECT_EQ(text("TOP SPEEDValue"), "305");
}

// The tank as stored, where one unit is ten percent, with the text and the colour expected for it.
struct FuelCase {
    float tank;
    const char* shown;
    Color colour;
};

TEST_F(GarageShopTest, TheFuelLevelReadsInPercentGreenYellowOrRed) {
    const Color green{0.1f, 0.85f, 0.25f, 1}, yellow{1, 0.85f, 0.1f, 1}, red{0.95f, 0.15f, 0.1f, 1};
    // The text is rounded but the colour follows the exact value. 8.0 and 7.96 both read 80%, yet
    // only the first is green; 3.06 and 3.1 both read 31%, yet the first is red and the second
    // yellow. A negative tank reads 0%.
    for (FuelCase c :
         {FuelCase{8.0f, "80%", green}, FuelCase{7.96f, "80%", yellow}, FuelCase{3.06f, "31%", red},
          FuelCase{3.1f, "31%", yellow}, FuelCase{-2.0f, "0%", red}}) {
        keys().setFloat("FuelCar0", c.tank);
        world.frame(kStep);
        EXPECT_EQ(text("FUELValue"), c.shown) << c.tank;
        EXPECT_EQ(colourOf("FUELValue"), c.colour) << c.tank;
    }
}

TEST_F(GarageShopTest, ACarTooDearForTheCoinsOpensTheAdvertPanelAndChangesNothing) {
    click("ArrowRight");
    EXPECT_EQ(text("CarPrice"), "55,000");
    EXPECT_TRUE(bluer(colourOf("CarPrice")));
    EXPECT_FALSE(shop->carSel[0]->activeSelf());
    EXPECT_TRUE(shop->carSel[1]->activeSelf());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(shop->SideMenus[i]->activeSelf(), i >= 4) << i;

    click("BuyButton");
    EXPECT_TRUE(adsOpen());
    EXPECT_EQ(coins(), 10000);
    // 10000 coins do not cover 55000, so the key keeps its price and the car stays for sale.
    EXPECT_EQ(keys().getInt("CarPrice1"), 55000);
    EXPECT_FALSE(shop->showcaseRunning());
}

TEST_F(GarageShopTest, BuyingACarPaysForItShowsItOffForTenSecondsThenOffersToSelectIt) {
    setCoins(60000);
    click("ArrowRight");
    click("BuyButton");
    // 60000 - 55000 leaves 5000.
    EXPECT_EQ(coins(), 5000);
    EXPECT_EQ(keys().getInt("CarPrice1"), 595959);
    EXPECT_EQ(shop->cash->playCount(), 1);
    EXPECT_FALSE(adsOpen());

    // The showcase: the shop's view and arrows go, the camera takes its detail view.
    EXPECT_TRUE(shop->showcaseRunning());
    EXPECT_FALSE(shop->ArrowsSet->activeSelf());
    EXPECT_FALSE(shop->menu->getBool("on"));
    EXPECT_TRUE(shop->ds->anim->getBool("on"));
    // Checking at 9.8 and again at 10.2 seconds leaves room on both sides of the ten for the
    // frames the clicks take.
    world.runSeconds(9.8f, kStep);
    EXPECT_FALSE(shop->ArrowsSet->activeSelf());

    world.runSeconds(0.4f, kStep);
    EXPECT_FALSE(shop->showcaseRunning());
    EXPECT_TRUE(shop->ArrowsSet->activeSelf());
    EXPECT_TRUE(shop->menu->getBool("on"));
    EXPECT_FALSE(shop->ds->anim->getBool("on")) << "back from the detail view";
    EXPECT_TRUE(shop->ds->StopRot) << "the camera holds the shop's close-up";
    EXPECT_EQ(text("CarPrice"), "SELECT");
}

TEST_F(GarageShopTest, TwoBuyPressesInOneFramePayOnce) {
    setCoins(60000);
    click("ArrowRight");
    // Called directly because a click runs one frame for the finger going down and another for it
    // coming up, so two clicks could not share a frame.
    shop->BuyCar();
    shop->BuyCar();
    EXPECT_EQ(coins(), 5000);
    EXPECT_EQ(shop->cash->playCount(), 1);
}

TEST_F(GarageShopTest, LeavingTheShopDuringTheShowcaseEndsIt) {
    setCoins(60000);
    click("ArrowRight");
    click("BuyButton");
    ASSERT_TRUE(shop->showcaseRunning());
    menu().EnterExitGarage();  // the main menu's way out of the shop
    EXPECT_FALSE(shop->showcaseRunning());
    EXPECT_FALSE(shop->ds->StopRot) << "the camera turns around the car again";
    EXPECT_FALSE(shop->ds->anim->getBool("on"));
    // Twelve seconds outlast the ten of the showcase, so an ending still waiting to happen would
    // bring the arrows back here.
    world.runSeconds(12.0f, kStep);
    EXPECT_FALSE(shop->ArrowsSet->activeSelf()) << "the shop does not come back by itself";
    EXPECT_FALSE(shop->menu->getBool("on"));
}

TEST_F(GarageShopTest, TheShopViewStopsTheCameraAtItsCloseUpAndLetsItTurnWhenClosed) {
    DisplayCamera& camera = *shop->ds;
    EXPECT_TRUE(camera.StopRot);
    Vec3 at = camera.transform().position();
    EXPECT_NEAR(at.x, -27.62f, 1e-4f);
    EXPECT_NEAR(at.y, 1.012f, 1e-4f);
    EXPECT_NEAR(at.z, 3.65f, 1e-4f);
    EXPECT_NEAR(camera.transform().eulerAngles().y, 69.0f, 1e-3f);

    press("BackButton");
    EXPECT_FALSE(shop->ArrowsSet->activeSelf());
    EXPECT_TRUE(menuOpen()) << "the main menu is back";
    // Taken after the shop has closed, so the growth measured below is the camera's own turning
    // within one second.
    float yaw = camera.CamMove;
    world.runSeconds(1.0f, kStep);
    EXPECT_GT(camera.CamMove, yaw + 5.0f);
}

TEST_F(GarageShopTest, SelectingAnOwnedCarMakesItThePlayersCarAndLeavesThroughTheMainMenu) {
    // Writing the owned mark spares the test a purchase and the showcase that would follow it.
    keys().setInt("CarPrice3", 595959);
    browseTo(3);
    click("SelectButton");
    EXPECT_EQ(keys().getInt("Car"), 3);
    EXPECT_TRUE(menuOpen()) << "the main menu opens again";
    EXPECT_FALSE(shop->ArrowsSet->activeSelf()) << "and the shop closes";
}

TEST_F(GarageShopTest, ACarNotOwnedCannotBeSelected) {
    click("ArrowRight");
    // Called directly, so it is SelectCar() itself that has to refuse, whatever buttons are on
    // show.
    shop->SelectCar();
    EXPECT_EQ(keys().getInt("Car"), 0);
    EXPECT_FALSE(menuOpen());
}

TEST_F(GarageShopTest, TheArrowsWrapAroundTheSixCars) {
    // One step left from car 0 reaches 5, the last, and one step right from there comes back to 0.
    click("ArrowLeft");
    EXPECT_EQ(selector->Index, 5);
    EXPECT_EQ(text("CarName"), "Mega Sport");
    click("ArrowRight");
    EXPECT_EQ(selector->Index, 0);
    EXPECT_EQ(text("CarName"), "4Door Sport");
    EXPECT_EQ(keys().getInt("Car"), 0) << "browsing stores nothing";
}

}  // namespace
