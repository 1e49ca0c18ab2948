/*
 * Runs the real main menu scene against saved keys and checks both what the menu shows and what it
 * writes back. Tests prepare the save, load the scene with openMenu, press widgets or call the
 * menu directly, then read the keys, labels and panel states. Loading the menu again on the same
 * save shows whether a choice was remembered. The first-visit keys decide which panel comes up
 * first, so most tests begin with returningPlayer to keep customisation and the news out of the
 * way.
 */
#include <limits>

#include "engine/core/app/BuildInfo.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Image.h"
#include "menus/CarMenu.h"
#include "menus/Customize.h"
#include "menus/whatsNew.h"
#include "state/Keys.h"
#include "unit/menus/MenuSceneFixture.h"

namespace {

using engine::Animator;

// Reads the flag that drives the panel's animation, so it tells which way the panel was last sent,
// not whether it has finished moving. The fixture's shown() asks about actual visibility instead.
bool isOpen(const Animator* animator) {
    return animator->getBool(Animator::kDefaultFlag);
}

// ---- Progression: XP into levels and coins, as the menu shows it each frame ----

struct LevelUpCase {
    // The first three values go into the save before the menu loads, and the want values are what
    // it must hold afterwards.
    float xp;
    int level, coins;
    int wantLevel, wantCoins;
    float wantXp;
    // The badge counts from one while the saved level counts from zero, so level 5 is shown as
    // "6".
    const char* shown;
};

// Adds the parameter to the shared scene fixture, so each case gets a new world and save.
class LevelUpTest : public MenuSceneTest, public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(LevelUpTest, EveryHundredXpIsALevelAndTenThousandCoins) {
    const LevelUpCase& c = GetParam();
    returningPlayer();
    openMenu();  // the first run's catalogue and starting coins are in
    keys().setFloat(keys::XP, c.xp);
    keys().setInt(keys::Level, c.level);
    keys().setInt(keys::Coins, c.coins);
    // Loads the menu afresh with the case's values in place. For 250 XP at level 3 with 1000
    // coins, two whole hundreds give level 5 and 21000 coins, and 50 XP stay.
    openMenu();
    EXPECT_EQ(keys().getInt(keys::Level), c.wantLevel);
    EXPECT_EQ(keys().getInt(keys::Coins), c.wantCoins);
    EXPECT_NEAR(keys().getFloat(keys::XP), c.wantXp, 1e-3f);
    EXPECT_EQ(text("Canvas/Menu/LevelBadge/Level"), c.shown);
    // The bar shows the remaining XP as a share of 100, held between 0 and 1, so the case with -30
    // XP shows an empty bar while the debt stays in the save.
    EXPECT_NEAR(menu().lvlFill->fillAmount(), std::clamp(c.wantXp / 100.0f, 0.0f, 1.0f), 1e-4f);
}

// The limit of a 32-bit key. In the last case three levels and 30000 coins would pass it, so both
// stop at the limit; the badge still adds one, which needs a wider type than the key's.
constexpr int kMaxInt = std::numeric_limits<std::int32_t>::max();

INSTANTIATE_TEST_SUITE_P(WorkedExamples, LevelUpTest,
                         ::testing::Values(LevelUpCase{250.0f, 3, 1000, 5, 21000, 50.0f, "6"},
                                           LevelUpCase{1250.0f, 0, 0, 12, 120000, 50.0f, "13"},
                                           LevelUpCase{99.9f, 2, 500, 2, 500, 99.9f, "3"},
                                           LevelUpCase{-30.0f, 4, 500, 4, 500, -30.0f, "5"},
                                           // Sums past the largest whole number stop there.
                                           LevelUpCase{300.0f, kMaxInt - 1, kMaxInt - 5000, kMaxInt,
                                                       kMaxInt, 0.0f, "2147483648"}));

// The XP arrives without a reload, so the running menu has to notice it. Two seconds are about 100
// frames, and the 100 XP must be taken off when credited or the reward would be paid again on
// later frames.
TEST_F(MenuSceneTest, XpEarnedWhileTheMenuIsOpenIsCreditedOnce) {
    returningPlayer();
    openMenu();
    const int coins = keys().getInt(keys::Coins);
    keys().setFloat(keys::XP, 130.0f);
    run(2.0f);
    EXPECT_EQ(keys().getInt(keys::Level), 1);
    EXPECT_EQ(keys().getInt(keys::Coins), coins + 10000);
    EXPECT_NEAR(keys().getFloat(keys::XP), 30.0f, 1e-4f);
}

TEST_F(MenuSceneTest, TheTitleGreetsThePlayerByName) {
    returningPlayer();
    openMenu();
    // No name has been saved yet, so the title uses its default. After the key changes, one frame
    // is enough to update it.
    EXPECT_EQ(text("Canvas/Menu/Title"), "Player's Garage");
    keys().setString(keys::Player, "Dana");
    frames(1);
    EXPECT_EQ(text("Canvas/Menu/Title"), "Dana's Garage");
}

TEST_F(MenuSceneTest, TheMenuOpensWithTimeRunningAndTheShopClosed) {
    returningPlayer();
    // The time scale belongs to the world, so it is set before the load and the menu has to put it
    // back to 1 itself.
    world.time().timeScale = 0.0f;  // as a level's result panel leaves it
    openMenu();
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(world.time().targetFrameRate, 80);
    EXPECT_TRUE(isOpen(menu().menuAnim));
    EXPECT_TRUE(shown("Canvas/Menu/PlayButton"));
}

TEST_F(MenuSceneTest, TheMusicSwitchPausesAndResumesAndColoursItsIcon) {
    returningPlayer();
    openMenu();
    ASSERT_TRUE(menu().music->isPlaying());
    press("Canvas/Menu/MusicButton");
    // The key is inverted: 1 means the music is off and 0 means it is on, which is why it plays on
    // a save where the switch was never touched.
    EXPECT_EQ(keys().getInt(keys::Music), 1);
    EXPECT_FALSE(menu().music->isPlaying());
    EXPECT_EQ(menu().musicIcon->color, engine::Color::red());
    press("Canvas/Menu/MusicButton");
    EXPECT_EQ(keys().getInt(keys::Music), 0);
    EXPECT_TRUE(menu().music->isPlaying());
    EXPECT_EQ(menu().musicIcon->color, engine::Color::black());
}

TEST_F(MenuSceneTest, GarageAndPlaySwapTheMenuPanelForTheirOwn) {
    returningPlayer();
    openMenu();
    press("Canvas/Menu/GarageButton");
    EXPECT_FALSE(isOpen(menu().menuAnim));
    // The garage panel belongs to the car menu and the stages panel to the main menu, so each is
    // checked beside the main panel to catch two open at once.
    EXPECT_TRUE(isOpen(menu().cm->menu));
    EXPECT_FALSE(shown("Canvas/Menu/PlayButton"));
    // The same method serves both directions, so calling it from inside the garage leads back. The
    // wait matches the one press() makes for the panels to settle.
    menu().EnterExitGarage();  // the shop's own way back
    run(0.5f);
    EXPECT_TRUE(isOpen(menu().menuAnim));
    EXPECT_FALSE(isOpen(menu().cm->menu));

    press("Canvas/Menu/PlayButton");
    EXPECT_FALSE(isOpen(menu().menuAnim));
    EXPECT_TRUE(isOpen(menu().stages));
    press("Canvas/Stages/StagesBack");
    EXPECT_TRUE(isOpen(menu().menuAnim));
    EXPECT_FALSE(isOpen(menu().stages));
}

TEST_F(MenuSceneTest, TheHintBubbleShowsUntilClosedOnce) {
    returningPlayer();
    openMenu();
    ASSERT_TRUE(shown("Canvas/Menu/TutBubble"));
    press("Canvas/Menu/TutBubble/CloseBubble");
    EXPECT_FALSE(shown("Canvas/Menu/TutBubble"));
    EXPECT_EQ(keys().getInt(keys::Tutbubble), 1);
    // The second load shows that the saved key, and not just the state of the open scene, keeps
    // the bubble away.
    openMenu();
    EXPECT_FALSE(shown("Canvas/Menu/TutBubble"));
}

TEST_F(MenuSceneTest, SocialButtonsWithoutAnAddressAreHidden) {
    returningPlayer();
    openMenu();
    EXPECT_FALSE(shown("Canvas/Menu/FacebookButton"));
    EXPECT_FALSE(shown("Canvas/Menu/InstagramButton"));
}

TEST_F(MenuSceneTest, SocialButtonsOpenTheirPagesInTheBrowser) {
    returningPlayer();
    openMenu();
    // The addresses are set after the menu has loaded and Socia is called directly, so the test
    // doesn't depend on the buttons being visible. Argument 1 opens the Facebook page and 0 the
    // Instagram page.
    menu().facebookPage = "https://www.facebook.com/redline.garage";
    menu().instagramPage = "https://www.instagram.com/redline.garage";
    menu().Socia(1);
    menu().Socia(0);
    EXPECT_EQ(pages->opened, (std::vector<std::string>{menu().facebookPage, menu().instagramPage}));
    // The browser double now refuses to open pages. Two failed tries must leave one line in the
    // log, so repeated presses don't fill it.
    pages->works = false;
    menu().Socia(1);
    menu().Socia(1);
    EXPECT_EQ(
        world.log().count("No web browser could open https://www.facebook.com/redline.garage"), 1);
}

// ---- First visit and news ----

TEST_F(MenuSceneTest, TheFirstVisitOpensCustomisationOnce) {
    // Marks this build's news as read, so customisation is the only first-visit panel left.
    keys().setInt(std::string(engine::applicationVersion()), 1);
    openMenu();
    // The visit is recorded when the panel opens, not when it is closed, so the second load goes
    // straight to the menu though nothing was saved or dismissed.
    EXPECT_EQ(keys().getInt(keys::MainMFirst), 1);
    EXPECT_TRUE(isOpen(menu().cs->anim));
    EXPECT_FALSE(isOpen(menu().menuAnim));
    openMenu();
    EXPECT_FALSE(isOpen(menu().cs->anim));
    EXPECT_TRUE(isOpen(menu().menuAnim));
}

// One panel at a time: on a fresh save the news wait behind the customisation.
TEST_F(MenuSceneTest, OnTheFirstVisitTheNewsShowOnceCustomisationIsClosed) {
    // Neither first-visit key is set, so both panels are due. Closing customisation brings up the
    // news in the same scene, without a reload.
    openMenu();
    ASSERT_TRUE(shown("Canvas/Customize"));
    EXPECT_FALSE(shown("Canvas/WhatsNew"));
    press("Canvas/Customize/CustomizeCard/SaveButton");
    EXPECT_FALSE(shown("Canvas/Customize"));
    EXPECT_TRUE(shown("Canvas/WhatsNew"));
    press("Canvas/WhatsNew/WhatsNewCard/OkButton");
    EXPECT_FALSE(shown("Canvas/WhatsNew"));
    EXPECT_TRUE(isOpen(menu().menuAnim));
}

TEST_F(MenuSceneTest, TheNewsOfThisBuildsVersionShowUntilClosed) {
    // Customisation counts as done, so the news need not wait behind it.
    keys().setInt(keys::MainMFirst, 1);
    openMenu();
    const std::string version(engine::applicationVersion());
    EXPECT_TRUE(shown("Canvas/WhatsNew"));
    EXPECT_EQ(text("Canvas/WhatsNew/WhatsNewCard/VersionPill/Version"), version);
    press("Canvas/WhatsNew/WhatsNewCard/OkButton");
    EXPECT_FALSE(shown("Canvas/WhatsNew"));
    // The version string is itself the key, so each version keeps its own record of having been
    // read.
    EXPECT_EQ(keys().getInt(version), 1);
    openMenu();
    EXPECT_FALSE(shown("Canvas/WhatsNew"));
}

TEST_F(MenuSceneTest, AVersionInstalledOverAnotherShowsItsOwnNewsOnce) {
    keys().setInt(keys::MainMFirst, 1);
    keys().setInt("1.3", 1);  // the news of 1.3 were read
    for (int visit = 0; visit < 2; ++visit) {
        // Loaded by hand because openMenu would run a whole second before vrs could be changed.
        // One frame brings the scene up, then the version is replaced before the panels settle, on
        // both visits as the scene is loaded anew.
        world.scenes().load(kMainMenuSceneIndex);
        world.frame(kStep);
        component<whatsNew>().vrs = "1.4";  // as a build of version 1.4 sets it
        run(1.0f);
        EXPECT_EQ(shown("Canvas/WhatsNew"), visit == 0) << "visit " << visit;
        if (visit == 0) press("Canvas/WhatsNew/WhatsNewCard/OkButton");
    }
    // Reading the news of 1.4 adds a key and leaves the one for 1.3 untouched.
    EXPECT_EQ(keys().getInt("1.3"), 1);
    EXPECT_EQ(keys().getInt("1.4"), 1);
}

}  // namespace
