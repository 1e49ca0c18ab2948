/*
 * Checks the reward arithmetic as plain function calls, with no world or level behind them. Each
 * scoring function takes a base, a time, a car index and one more figure, and returns a result
 * whose panel lines and credited coins are compared through one shared helper. The multiplier
 * functions are then probed alone, at the ratios where their curves jump, and last comes the short
 * time format.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "missions/CarBonus.h"
#include "missions/CityRewards.h"

using namespace cityrewards;

namespace {

// XP base, coin base and the figure the speed ratio is taken from. In 250 s the first one gives 87
// x 10 / 250 = 3.48, shown as 3, then 12000 x 10 / 250 = 480 coins, and 500 / 250 = 2 for x1.2.
constexpr Base kHideAndSeek1{87, 12000, 500};
constexpr Base kHideAndSeek2{122, 22000, 810};
constexpr Base kFuelBurner{1, 100, 100};
constexpr Base kLightningFast{1, 100, 50};

struct Expected {
    std::string title;
    std::string time, xp, coins;
    std::string fast, car, penalty;
    std::string total;
    int credited;
};

void expectResult(const Result& r, const Expected& e) {
    EXPECT_EQ(r.title, e.title);
    EXPECT_EQ(r.left[0], e.time);
    EXPECT_EQ(r.left[1], e.xp);
    EXPECT_EQ(r.left[2], e.coins);
    EXPECT_EQ(r.right[0], e.fast);
    EXPECT_EQ(r.right[1], e.car);
    EXPECT_EQ(r.right[2], e.penalty);
    EXPECT_EQ(r.totalLine(), e.total);
    EXPECT_EQ(r.credited(), e.credited);
}

TEST(CityRewardsTest, HideAndSeekPaysForSpeedLessThePenalty) {
    struct Case {
        const char* name;
        Base base;
        float timer;
        int car;
        float penalty;
        Expected expected;
    };
    // The multipliers are used unrounded, though the panel shows one decimal. Second case: 810 /
    // 300 = 2.7 gives 1.27, shown as x1.3, and 1.27 x 1.2 x (733 - 500) = 355.09. The penalty
    // comes off before multiplying and leaves the XP alone.
    const Case cases[] = {
        {"hide and seek 1 in 250 s",
         kHideAndSeek1,
         250.0f,
         0,
         0.0f,
         {"Passed!", "Time: 250s", "XP: 3", "Coins: 480c", "Fast x1.2", "Car x1.1", "",
          "TOTAL: 634c + 3xp", 634}},
        {"hide and seek 2, 500 points off",
         kHideAndSeek2,
         300.0f,
         1,
         500.0f,
         {"Passed!", "Time: 300s", "XP: 4", "Coins: 733c", "Fast x1.3", "Car x1.2", "Speed -500",
          "TOTAL: 355c + 4xp", 355}},
        {"hide and seek 2, 1000 points off: nothing to pay",
         kHideAndSeek2,
         300.0f,
         1,
         1000.0f,
         {"Passed!", "Time: 300s", "XP: 4", "Coins: 733c", "Fast x1.3", "Car x1.2", "Speed -1,000",
          "TOTAL: 0c + 4xp", 0}},
        {"a penalty beyond the base coins counts as the base",
         kHideAndSeek2,
         300.0f,
         1,
         50000.0f,
         {"Passed!", "Time: 300s", "XP: 4", "Coins: 733c", "Fast x1.3", "Car x1.2", "Speed -22,000",
          "TOTAL: 0c + 4xp", 0}},
        // 1.269 x 1.3 x (646 - 0.4); a penalty under half a point shows as a bare minus.
        {"a fraction of a second",
         kHideAndSeek1,
         185.7f,
         2,
         0.4f,
         {"Passed!", "Time: 185.7s", "XP: 5", "Coins: 646c", "Fast x1.3", "Car x1.3", "Speed -",
          "TOTAL: 1065c + 5xp", 1065}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectResult(hideAndSeek(c.base, c.timer, c.car, c.penalty), c.expected);
    }
}

TEST(CityRewardsTest, TheTripComputersFiguresScoreFuelBurnerAndLightningFast) {
    // 250 x 1.25 x 1.1 = 343.75, credited as 344.
    expectResult(fuelBurner(kFuelBurner, 120.02f, 0, 25.0f),
                 {"Finished!", "Time: 2:00", "XP: 2", "Coins: 250c", "Consumption x1.3", "Car x1.1",
                  "", "TOTAL: 344c + 2xp", 344});
    // Here the speed is divided by the base: 90 / 50 = 1.8 gives 1.18, and 429 x 1.18 x 1.6 =
    // 809.95.
    expectResult(lightningFast(kLightningFast, 120.0f, 5, 90.0f),
                 {"Finished!", "Time: 2:00", "XP: 4", "Coins: 429c", "Speed x1.2", "Car x1.6", "",
                  "TOTAL: 810c + 4xp", 810});
    // Figures that are not numbers score nothing and pay nothing.
    for (float broken :
         {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
          -std::numeric_limits<float>::infinity()}) {
        Result fuel = fuelBurner(kFuelBurner, 120.0f, 3, broken);
        EXPECT_EQ(fuel.totalLine(), "TOTAL: 0c + 0xp");
        EXPECT_EQ(fuel.right[0], "Consumption x1");
        EXPECT_EQ(lightningFast(kLightningFast, 120.0f, 3, broken).totalLine(), "TOTAL: 0c + 0xp");
    }
}

// The reward table's multiplier climbs to almost 2 just below a ratio of 10, drops back to 1
// there and climbs again: kept as the game was designed.
TEST(CityRewardsTest, TheTimeMultiplierDropsBackAtTen) {
    EXPECT_FLOAT_EQ(timeMultiplier(500.0f / 50.0f), 1.0f);
    // 500 / 51 is about 9.804, so the result is 1 + 0.9804. From ten on it is the ratio divided by
    // ten.
    EXPECT_NEAR(timeMultiplier(500.0f / 51.0f), 1.98f, 0.005f);
    EXPECT_FLOAT_EQ(timeMultiplier(20.0f), 2.0f);
    EXPECT_FLOAT_EQ(timeMultiplier(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(timeMultiplier(-3.0f), 1.0f);
    EXPECT_FLOAT_EQ(consumptionMultiplier(0.25f), 1.25f);
    EXPECT_FLOAT_EQ(consumptionMultiplier(10.0f), 1.0f);
    EXPECT_EQ(hideAndSeek(kHideAndSeek1, 50.0f, 0, 0.0f).right[0], "Fast x1");
    // One second slower than the line above pays nearly double; 1.98 is shown as x2, without a
    // decimal.
    EXPECT_EQ(hideAndSeek(kHideAndSeek1, 51.0f, 0, 0.0f).right[0], "Fast x2");
}

TEST(CityRewardsTest, EachCarMultipliesByItsPlaceInTheCatalogue) {
    const float expected[] = {1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f};
    for (int car = 0; car < 6; ++car) EXPECT_FLOAT_EQ(carBonus(car), expected[car]) << car;
    EXPECT_FLOAT_EQ(carBonus(9), 3.0f) << "from ten the step is bigger";
}

TEST(CityRewardsTest, TheShortTimeIsMinutesAndTwoDigitSeconds) {
    // Seconds are cut, not rounded, so 59.99 never reads 1:00, and minutes run on past 59.
    EXPECT_EQ(shortTime(185.7f), "Time: 3:05");
    EXPECT_EQ(shortTime(300.0f), "Time: 5:00");
    EXPECT_EQ(shortTime(59.99f), "Time: 0:59");
    EXPECT_EQ(shortTime(6000.0f), "Time: 100:00");
}

}  // namespace
