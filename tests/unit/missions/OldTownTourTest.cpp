#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include "scenes/autopilot/OldTownTour.h"

namespace {

using Stretch = std::pair<TownJunction, TownJunction>;

// The autopilot's tour of the old town: from its start it drives every stretch of road, each
// step along a road of the plan (over the bridges only) and never back the way it came.
TEST(OldTownTourTest, TakesEveryStretchAlongTheRoadsWithoutTurningRound) {
    const std::vector<TownJunction> tour = oldTownTour({2, 1}, {2, 2});
    ASSERT_GE(tour.size(), 2u);
    EXPECT_EQ(tour[0], (TownJunction{2, 1}));
    EXPECT_EQ(tour[1], (TownJunction{2, 2}));
    std::set<Stretch> driven;
    for (size_t k = 1; k < tour.size(); ++k) {
        const TownJunction a = tour[k - 1], b = tour[k];
        ASSERT_TRUE(townRoadBetween(a, b)) << "step " << k;
        if (k >= 2) {
            EXPECT_NE(b, tour[k - 2]) << "turned round at step " << k;
        }
        driven.insert(a < b ? Stretch{a, b} : Stretch{b, a});
    }
    EXPECT_EQ(static_cast<int>(driven.size()), townStretchCount());
    EXPECT_EQ(townStretchCount(), 58) << "the plan's streets, as the sensors count them";
}

TEST(OldTownTourTest, TheRiverIsCrossedOnlyOnItsBridges) {
    // The third street is the south quay: the second avenue has no bridge, the third has.
    EXPECT_FALSE(townRoadBetween({1, 2}, {1, 3}));
    EXPECT_TRUE(townRoadBetween({2, 2}, {2, 3}));
    EXPECT_FALSE(townRoadBetween({0, 0}, {1, 1})) << "no diagonals";
    EXPECT_FALSE(townRoadBetween({5, 0}, {6, 0})) << "nothing beyond the edge";
}

}  // namespace
