/*
 * Checks which of the three dashboard layouts is visible. The constructor leaves "tach" at 1 and
 * runs one frame, so each test begins after the start has reset it. ChangeTach() switches at once,
 * whereas the interior view is asked for through "tachInside" and takes effect on the next frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "instruments/TachometerSwaper.h"
#include "scenes/prefabs/Dashboard.h"

namespace {

class TachometerSwaperTest : public ::testing::Test {
  protected:
    TachometerSwaperTest() : dash(buildDashboard(world.scene())), layouts(dash.layouts) {
        world.log().setEcho(false);
        world.keys().setInt("tach", 1);  // left over from the last level
        world.frame(0.02f);
    }

    // Which layouts show: first, second, interior.
    std::string showing() const {
        std::string s;
        // The first object of each group stands for the whole layout.
        s += layouts.Tach1[0]->activeSelf() ? '1' : '-';
        s += layouts.Tach2[0]->activeSelf() ? '2' : '-';
        s += layouts.Tach3[0]->activeSelf() ? '3' : '-';
        return s;
    }

    // The order of these members matters: dash is built in the world's scene, and layouts is bound
    // to a component reached through dash.
    engine::World world;
    Dashboard dash;
    TachometerSwaper& layouts;
};

TEST_F(TachometerSwaperTest, StartsOnTheFirstLayoutAndTheButtonToggles) {
    EXPECT_EQ(showing(), "1--");
    EXPECT_EQ(world.keys().getInt("tach"), 0);
    layouts.ChangeTach();
    EXPECT_EQ(showing(), "-2-");
    EXPECT_EQ(world.keys().getInt("tach"), 1);
    layouts.ChangeTach();
    EXPECT_EQ(showing(), "1--");
    EXPECT_EQ(world.keys().getInt("tach"), 0);
}

TEST_F(TachometerSwaperTest, InteriorViewForcesTheThirdLayoutAndLeavingItLandsOnTheFirst) {
    layouts.ChangeTach();
    ASSERT_EQ(showing(), "-2-");
    // The view selector entering the cockpit view.
    world.keys().setInt("tachInside", 1);
    world.keys().setInt("tach", 1);
    world.frame(0.02f);
    EXPECT_EQ(showing(), "--3");
    EXPECT_FALSE(layouts.TachButton->activeSelf());
    // helper stays 1 while the interior layout shows and returns to 0 on leaving, which tells the
    // frame of leaving apart from the frames after it.
    EXPECT_EQ(layouts.helper, 1);

    world.keys().setInt("tachInside", 0);
    world.frame(0.02f);
    EXPECT_EQ(showing(), "1--");
    EXPECT_TRUE(layouts.TachButton->activeSelf());
    EXPECT_EQ(layouts.helper, 0);
    EXPECT_EQ(world.keys().getInt("tach"), 0);
    world.frame(0.02f);
    EXPECT_EQ(showing(), "1--") << "leaving the interior switches once";
}

}  // namespace
