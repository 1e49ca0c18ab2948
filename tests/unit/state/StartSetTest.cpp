/*
 * Checks what the StartSet component writes into the key store when its scene starts, on a first
 * run and on later ones. The fixture registers a scene whose builder adds the component, and
 * startScene loads that scene and runs two frames. The key store belongs to the world, so it
 * outlives a scene load, and a second startScene in one test acts as a later visit to the menu.
 * Results are read back through literal key names and compared with a separate catalogue.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "state/StartSet.h"

using engine::World;

namespace {

// The first run's catalogue as the garage sells it, written out apart from the game's table.
struct CatalogueRow {
    // Text columns match keys read with getString and numeric ones keys read with getFloat or
    // getInt. The store does not convert between types, so the column type is part of what is
    // checked.
    const char* name;
    const char* hpDisplayed;
    float hp;
    float downForce;
    float top;
    float torque;
    const char* weight;
    int price;
};
// Rows stand in car index order: row n is compared with the keys that end in n, so "Big Nose" must
// be CarName3.
constexpr CatalogueRow kExpected[] = {
    {"4Door Sport", "375", 4000, 180, 260, 354, "1585", 595959},
    {"Sport SUV", "650", 4000, 459, 305, 627, "2200", 55000},
    {"Track SUV", "717", 4100, 490, 305, 645, "2500", 90000},
    {"Big Nose", "622", 3900, 380, 319, 516, "1620", 125000},
    {"Super Sport", "710", 4200, 470, 305, 568, "1437", 190000},
    {"Mega Sport", "770", 4200, 489, 360, 531, "1526", 250000},
};

class StartSetTest : public ::testing::Test {
  protected:
    StartSetTest() {
        world.log().setEcho(false);
        // The builder reads numberOfCars when the scene is loaded, not when it is registered, so a
        // test can change the count any time before startScene.
        world.scenes().registerScene(1, "menu", [this](engine::Scene& scene) {
            scene.createObject("Setup").addComponent<StartSet>().NumberOfCars = numberOfCars;
        });
    }

    // Loads the scene and lets it start, as the game does when the menu opens.
    void startScene() {
        world.scenes().load(1);
        world.frame(0.02f);
        world.frame(0.02f);
    }
    engine::KeyStore& keys() { return world.keys(); }
    // Setup is expected to have switched itself off, so the lookup has to include inactive
    // objects.
    engine::GameObject* setupObject() { return world.scene().findIncludingInactive("Setup"); }

    World world;
    int numberOfCars = 6;
};

TEST_F(StartSetTest, FreshStoreReceivesTheWholeCatalogue) {
    startScene();
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE("car " + std::to_string(n));
        const CatalogueRow& row = kExpected[n];
        const std::string i = std::to_string(n);
        EXPECT_EQ(keys().getString("CarName" + i), row.name);
        EXPECT_EQ(keys().getString("CarHPd" + i), row.hpDisplayed);
        EXPECT_EQ(keys().getFloat("CarHP" + i), row.hp);
        EXPECT_EQ(keys().getFloat("CarDownF" + i), row.downForce);
        EXPECT_EQ(keys().getFloat("CarTop" + i), row.top);
        EXPECT_EQ(keys().getFloat("CarTQ" + i), row.torque);
        EXPECT_EQ(keys().getString("CarW" + i), row.weight);
        EXPECT_EQ(keys().getInt("CarPrice" + i), row.price);
        EXPECT_EQ(keys().getFloat("FuelCar" + i), 8.0f);
    }
    EXPECT_EQ(keys().getInt("Coins"), 10000);
    EXPECT_EQ(keys().getInt("Start"), 1);
    // Nine keys for each of six cars make 54; Coins and Start are the other two.
    EXPECT_EQ(keys().size(), 54u + 2u) << "the first run writes nothing else";
    ASSERT_NE(setupObject(), nullptr);
    EXPECT_FALSE(setupObject()->activeSelf());
}

TEST_F(StartSetTest, StartingCoinsAddToCoinsAlreadyHeld) {
    // Coins held before the first run are added to, not replaced: 2500 + 10000 = 12500.
    keys().setInt("Coins", 2500);
    startScene();
    EXPECT_EQ(keys().getInt("Coins"), 12500);
}

TEST_F(StartSetTest, LaterScenesKeepTheProgressAndSwitchTheObjectOff) {
    startScene();
    // The player spends coins, buys an engine upgrade and drives the tank down.
    keys().setInt("Coins", 300);
    keys().setFloat("CarHP0", 4400.0f);
    keys().setFloat("FuelCar0", 1.5f);
    // Differs from the catalogue's 55000 for car 1, so a second run of the setup would show here.
    keys().setInt("CarPrice1", 595959);
    const size_t keyCount = keys().size();

    // Start is already 1 in the store, so this load must leave every value and the key count alone
    // and still deactivate the object.
    startScene();
    EXPECT_EQ(keys().getInt("Coins"), 300);
    EXPECT_EQ(keys().getFloat("CarHP0"), 4400.0f);
    EXPECT_EQ(keys().getFloat("FuelCar0"), 1.5f);
    EXPECT_EQ(keys().getInt("CarPrice1"), 595959);
    EXPECT_EQ(keys().size(), keyCount);
    ASSERT_NE(setupObject(), nullptr);
    EXPECT_FALSE(setupObject()->activeSelf());
}

TEST_F(StartSetTest, OnlyTheConfiguredNumberOfCarsGetFuel) {
    numberOfCars = 4;
    startScene();
    for (int n = 0; n < 4; ++n) EXPECT_EQ(keys().getFloat("FuelCar" + std::to_string(n)), 8.0f);
    EXPECT_FALSE(keys().hasKey("FuelCar4"));
    EXPECT_FALSE(keys().hasKey("FuelCar5"));
    // A key that was never written reads as zero, so a car without a fuel key has an empty tank.
    EXPECT_EQ(keys().getFloat("FuelCar5"), 0.0f);
}

TEST_F(StartSetTest, FuelGoesOnlyToCarsThatExist) {
    // Far above the catalogue's six cars, so the fuel loop has to stop at index 5 and not follow
    // the configured count.
    numberOfCars = 1000000;
    startScene();
    EXPECT_EQ(keys().getFloat("FuelCar5"), 8.0f);
    EXPECT_FALSE(keys().hasKey("FuelCar6"));
}

}  // namespace
