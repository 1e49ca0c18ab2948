/*
 * Plays adverts from the menu scene through a substitute advert service and checks what a watched,
 * skipped or refused one does to the coins, the price key of car 1 and the widgets on show. A test
 * sets in advance how an advert ends through adverts->outcome, or clears that and ends the advert
 * itself with end(). Rewards are read back from the key store, and a second openMenu() stands for
 * the player's next visit.
 */
#include "engine/core/GameObject.h"
#include "services/AdRewardManager.h"
#include "services/LimitedOffer.h"
#include "state/Catalogue.h"
#include "state/Keys.h"
#include "unit/menus/MenuSceneFixture.h"

namespace {

constexpr const char* kFreeCoins = "Canvas/FreeCoins/FreeCoinsCard/";
constexpr const char* kOffer = "Canvas/Menu/LimitedOffer";

class AdvertRewardsTest : public MenuSceneTest {
  protected:
    AdvertRewardsTest() { returningPlayer(); }
    void watchForFreeCoins() {
        press("Canvas/Menu/CoinPill/FreeCoinsButton");
        press(std::string(kFreeCoins) + "WatchButton");
    }
};

TEST_F(AdvertRewardsTest, AWatchedAdvertPaysFiveHundredCoinsAndHidesTheOffer) {
    openMenu();
    // Written after the menu has opened, so the total is known exactly: 100 + 500 = 600.
    keys().setInt(keys::Coins, 100);
    watchForFreeCoins();
    EXPECT_EQ(keys().getInt(keys::Coins), 600);
    EXPECT_FALSE(shown(std::string(kFreeCoins) + "WatchButton"));
    EXPECT_FALSE(shown(std::string(kFreeCoins) + "Amount"));
    EXPECT_EQ(adverts->placements, std::vector<std::string>{"rewardedVideo"});
    openMenu();  // the next visit offers it again
    EXPECT_TRUE(component<AdRewardManager>().adButton->activeSelf());
}

TEST_F(AdvertRewardsTest, ASkippedAdvertGivesNothing) {
    adverts->outcome = ShowResult::Skipped;
    openMenu();
    keys().setInt(keys::Coins, 100);
    watchForFreeCoins();
    EXPECT_EQ(keys().getInt(keys::Coins), 100);
    EXPECT_TRUE(shown(std::string(kFreeCoins) + "WatchButton"));
    EXPECT_TRUE(world.log().contains("The ad was skipped before reaching the end."));
}

TEST_F(AdvertRewardsTest, TheLimitedOfferGivesCarOneAndIsGoneAtTheNextLoad) {
    openMenu();
    ASSERT_TRUE(shown(kOffer));
    press(std::string(kOffer) + "/GetButton");
    EXPECT_FALSE(shown(kOffer));
    EXPECT_EQ(keys().getInt(keys::carPrice(1)), kOwnedCarPrice);
    openMenu();
    EXPECT_FALSE(shown(kOffer));
}

TEST_F(AdvertRewardsTest, ASkippedOfferGivesNoCarAndComesBackAtTheNextLoad) {
    adverts->outcome = ShowResult::Skipped;
    openMenu();
    press(std::string(kOffer) + "/GetButton");
    EXPECT_FALSE(shown(kOffer));
    // The key still holds the catalogue price; an owned car would have kOwnedCarPrice there
    // instead.
    EXPECT_EQ(keys().getInt(keys::carPrice(1)), kCatalogue[1].price);
    openMenu();
    EXPECT_TRUE(shown(kOffer));
}

TEST_F(AdvertRewardsTest, ClosingTheOfferOrOwningTheCarHidesIt) {
    openMenu();
    press(std::string(kOffer) + "/CloseButton");
    EXPECT_FALSE(shown(kOffer));
    EXPECT_EQ(adverts->shown, 0);
    // No advert has run by now, so the offer's absence after the reload has to come from this key.
    keys().setInt(keys::carPrice(1), kOwnedCarPrice);  // bought in the shop
    openMenu();
    EXPECT_FALSE(shown(kOffer));
}

// ---- The service's contract ----

TEST_F(AdvertRewardsTest, ResultsComeInALaterFrameAndOnlyToARequesterThatStillExists) {
    openMenu();
    auto& manager = component<AdRewardManager>();
    keys().setInt(keys::Coins, 0);
    // Without a preset outcome the advert plays until end() is called, which separates the moment
    // it ends from the frame that delivers the result.
    adverts->outcome.reset();
    manager.ShowRewardedAd();
    adverts->end(ShowResult::Finished);
    EXPECT_EQ(keys().getInt(keys::Coins), 0) << "told within the frame that ended it";
    frames(1);
    EXPECT_EQ(keys().getInt(keys::Coins), 500);

    // The requester goes; the scene stays.
    manager.ShowRewardedAd();
    world.scene().destroy(manager.gameObject());
    frames(1);
    adverts->end(ShowResult::Finished);
    frames(2);
    // Still the 500 of the first advert; a result paid out for the destroyed manager would make it
    // 1000.
    EXPECT_EQ(keys().getInt(keys::Coins), 500);
}

TEST_F(AdvertRewardsTest, ASecondShowWhileOnePlaysFailsAndTheFirstStillEnds) {
    adverts->outcome.reset();
    openMenu();
    std::vector<ShowResult> told;
    // Both callbacks append to one list, so it records the order too: the refused second request
    // is answered in the next frame, the first one only after end().
    adverts->show("rewardedVideo", [&](ShowResult r) { told.push_back(r); });
    adverts->show("rewardedVideo", [&](ShowResult r) { told.push_back(r); });
    frames(1);
    EXPECT_EQ(told, std::vector<ShowResult>{ShowResult::Failed});
    adverts->end(ShowResult::Skipped);
    frames(1);
    EXPECT_EQ(told, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Skipped}));
}

}  // namespace
