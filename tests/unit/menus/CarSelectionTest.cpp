/*
 * Builds car line-ups and garage selectors in bare worlds, without the menu scene, and checks how
 * a stored car number becomes the model on show. A line-up has all six models as children and
 * switches them on and off, while the selector builds one car at a time from a list of factories.
 * Browsing changes the index and the display, and ConfirmButton() writes the key. The tests store
 * the keys first, then build the objects and then run frames, since the choice is made from the
 * stored number in those first frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/World.h"
#include "menus/CarSelection.h"
#include "menus/GarageSelector.h"
#include "scenes/prefabs/CarLineup.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

// A player's node and an opponent's node of six display cars each.
class CarSelectionTest : public ::testing::Test {
  protected:
    // Turning the echo off does not stop the recording: the clamping tests still search the log.
    CarSelectionTest() { world.log().setEcho(false); }

    void build(int car, int opponent, bool garage = false) {
        world.keys().setInt("Car", car);
        world.keys().setInt("OpCar", opponent);
        // The second argument tells the opponent's node, which works with OpCar, from the player's
        // node, which works with Car.
        player = &buildCarLineup(world.scene(), false, garage);
        rival = &buildCarLineup(world.scene(), true, false);
    }
    // The indexes of the models shown.
    static std::vector<int> shown(const CarSelection& node) {
        // Collects all active children and does not stop at the first, so a match with a single
        // index also proves that the other five models are off.
        std::vector<int> on;
        const auto& models = node.gameObject().children();
        for (size_t i = 0; i < models.size(); ++i)
            if (models[i]->activeSelf()) on.push_back(static_cast<int>(i));
        return on;
    }

    World world;
    CarSelection* player = nullptr;
    CarSelection* rival = nullptr;
};

using Shown = std::vector<int>;

TEST_F(CarSelectionTest, ThePlayersNodeShowsCarAndTheOpponentsNodeOpCar) {
    build(2, 4);
    world.frame(kFrame);  // the models are gathered the frame after the start
    world.frame(kFrame);
    EXPECT_EQ(shown(*player), Shown{2});
    EXPECT_EQ(shown(*rival), Shown{4});
}

TEST_F(CarSelectionTest, BrowsingWrapsAndConfirmingKeepsTheCarShown) {
    // Car 5 is the last of the six, so one step right has to land on 0; the opponent starts at 0,
    // and one step left has to land on 5.
    build(5, 0);
    world.runFrames(2, kFrame);
    player->ToggleRight();
    EXPECT_EQ(shown(*player), Shown{0});
    EXPECT_EQ(world.keys().getInt("Car"), 5) << "browsing stores nothing";
    player->ConfirmButton();
    EXPECT_EQ(world.keys().getInt("Car"), 0);

    rival->ToggleLeft();
    EXPECT_EQ(shown(*rival), Shown{5});
}

TEST_F(CarSelectionTest, ConfirmingOnTheOpponentsNodeStoresTheOpponent) {
    build(1, 3);
    world.runFrames(2, kFrame);
    rival->ToggleRight();
    rival->ConfirmButton();
    EXPECT_EQ(world.keys().getInt("OpCar"), 4);
    EXPECT_EQ(world.keys().getInt("Car"), 1);
}

TEST_F(CarSelectionTest, InTheGarageNoModelIsTouchedForTheFirstSecondAndAHalf) {
    build(3, 0, true);
    // The checks at 1.4 and 1.6 seconds lie on either side of the delay of one and a half.
    world.runSeconds(1.4f, kFrame);
    EXPECT_EQ(shown(*player).size(), 6u) << "all models as the scene has them";
    player->ToggleRight();  // the list is not there yet
    EXPECT_EQ(player->Index, 3);
    EXPECT_EQ(shown(*player).size(), 6u);
    world.runSeconds(0.2f, kFrame);
    // Car 3 and not 4: the press made before the list existed was dropped, not kept for later.
    EXPECT_EQ(shown(*player), Shown{3});
}

// A number as found in the key and the index expected from it. Values are clamped to 0 to 5, so 9
// gives 5 and -3 gives 0, while a number in range such as 2 passes unchanged.
struct StoredCase {
    int stored;
    int shown;
};

TEST_F(CarSelectionTest, AStoredCarOutsideTheSixIsClampedAndLogged) {
    for (StoredCase c : {StoredCase{9, 5}, StoredCase{-3, 0}}) {
        // Each case needs a world of its own, or the node and the log lines of the case before
        // would still be there.
        World fresh;
        fresh.log().setEcho(false);
        fresh.keys().setInt("Car", c.stored);
        CarSelection& node = buildCarLineup(fresh.scene(), false, false);
        fresh.runFrames(2, kFrame);
        EXPECT_EQ(shown(node), Shown{c.shown}) << c.stored;
        EXPECT_TRUE(fresh.log().contains("Stored car " + std::to_string(c.stored) +
                                         " is not one of ours; showing car " +
                                         std::to_string(c.shown)));
    }
}

TEST_F(CarSelectionTest, TheGarageSelectorClampsAStoredCarItDoesNotHave) {
    for (StoredCase c : {StoredCase{6, 5}, StoredCase{-1, 0}, StoredCase{2, 2}}) {
        World fresh;
        fresh.log().setEcho(false);
        fresh.keys().setInt("Car", c.stored);
        auto& selector = fresh.scene().createObject("Selector").addComponent<GarageSelector>();
        std::vector<int> built;
        for (int n = 0; n < 6; ++n)
            selector.characterList.push_back([n, &built](Scene& s) -> GameObject& {
                built.push_back(n);
                return s.createObject("Car" + std::to_string(n));
            });
        fresh.frame(kFrame);
        EXPECT_EQ(selector.Index, c.shown) << c.stored;
        // One factory call and no more: the number is clamped before anything is built, so a
        // stored 6 makes car 5 alone.
        EXPECT_EQ(built, std::vector<int>{c.shown});
        EXPECT_EQ(selector.instan->parent(), &selector.gameObject());
    }
}

TEST(GarageSelectorTest, ItKeepsOneCarAndReplacesItWhenBrowsing) {
    World world;
    world.log().setEcho(false);
    world.keys().setInt("Car", 0);
    auto& selector = world.scene().createObject("Selector").addComponent<GarageSelector>();
    GameObject& spawn = world.scene().createObject("Spawn");
    spawn.transform().setPosition({1, 2, 3});
    spawn.transform().setEulerAngles({0, 90, 0});
    selector.spawnPosition = &spawn;
    for (int n = 0; n < 6; ++n)
        selector.characterList.push_back(
            [n](Scene& s) -> GameObject& { return s.createObject("Car" + std::to_string(n)); });
    world.frame(kFrame);
    selector.ToggleLeft();
    // The replaced car has to be gone after this frame, or the child count below would be 2.
    world.frame(kFrame);
    EXPECT_EQ(selector.Index, 5);
    ASSERT_EQ(selector.gameObject().children().size(), 1u);
    EXPECT_EQ(selector.instan->name(), "Car5");
    Vec3 at = selector.instan->transform().position();
    EXPECT_NEAR(at.x, 1, 1e-5f);
    EXPECT_NEAR(at.z, 3, 1e-5f);
    EXPECT_NEAR(selector.instan->transform().eulerAngles().y, 90, 1e-3f);
    selector.ConfirmButton();
    EXPECT_EQ(world.keys().getInt("Car"), 5);
}

}  // namespace
