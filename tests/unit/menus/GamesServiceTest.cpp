/*
 * Checks how the menu scene reports the player's level to the games service and how the trophies
 * view shows the result. The stored level counts from 0, so the reports use that number plus one,
 * both as the score and against the achievement levels. The score goes out first and the
 * achievements a little later, and reports made before the service is ready are held until it is.
 * The local service stands in for a platform and keeps its unlocks in the key store.
 */
#include "menus/Trophies.h"
#include "services/Achievements.h"
#include "services/Leaderboard.h"
#include "state/Keys.h"
#include "unit/menus/MenuSceneFixture.h"

namespace {

// Kept in rising order, because unlocked() returns names in this order and the expected lists are
// compared element by element.
const std::vector<std::string> kAll{"Level5",  "Level10", "Level15",
                                    "Level25", "Level50", "Level100"};

class GamesServiceTest : public MenuSceneTest {
  protected:
    GamesServiceTest() { returningPlayer(); }
    std::vector<std::string> unlocked() const {
        std::vector<std::string> out;
        for (const auto& name : kAll)
            if (games->unlocked(name)) out.push_back(name);
        return out;
    }
};

// An empty level leaves the key unwritten, as in a save that never stored one; the displayed level
// is then 1.
struct Report {
    std::optional<int> level;
    std::vector<std::string> unlocked;
    std::int64_t score;
};

class LevelReportTest : public GamesServiceTest, public ::testing::WithParamInterface<Report> {};

TEST_P(LevelReportTest, TheMenuReportsTheDisplayedLevel) {
    if (GetParam().level) keys().setInt(keys::Level, *GetParam().level);
    openMenu(3.0f);
    EXPECT_EQ(unlocked(), GetParam().unlocked);
    EXPECT_EQ(games->bestScore("HighScore"), GetParam().score);
}

// A stored 4 is level 5 and just reaches the first achievement, 99 is level 100 and reaches them
// all, and 23 is level 24, one short of Level25.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, LevelReportTest,
                         ::testing::Values(Report{4, {"Level5"}, 5}, Report{99, kAll, 100},
                                           Report{std::nullopt, {}, 1},
                                           Report{23, {"Level5", "Level10", "Level15"}, 24}));

TEST_F(GamesServiceTest, ReportsWaitTheirTimeAndLogTheServiceReady) {
    keys().setInt(keys::Level, 9);
    // Opened with no running time, so the steps below can place the reports: nothing by 1.4
    // seconds, the score by 1.6 and the achievements by 2.1.
    openMenu(0.0f);
    run(1.4f);
    EXPECT_EQ(games->bestScore("HighScore"), 0);
    run(0.2f);
    EXPECT_EQ(games->bestScore("HighScore"), 10);
    EXPECT_TRUE(unlocked().empty());
    run(0.5f);
    EXPECT_EQ(unlocked(), (std::vector<std::string>{"Level5", "Level10"}));
    EXPECT_EQ(world.log().count("Achievements Initialized"), 1);
    EXPECT_EQ(world.log().count("Cloud OK"), 1);
    EXPECT_FALSE(games->settings().cloudSave);
    EXPECT_TRUE(games->settings().autoSignIn);
    EXPECT_TRUE(games->settings().autoCloudLoad);
}

// A service that takes its time to come up: the reports wait for it, however long.
class SlowGames : public LocalGamesService {
  public:
    using LocalGamesService::LocalGamesService;
    int framesToGo = 0;
    void beginFrame(engine::World& world) override {
        // Holds back the base class's work until the count runs out, then lets it through in each
        // later frame as the count goes on below zero.
        if (--framesToGo <= 0) LocalGamesService::beginFrame(world);
    }
};

TEST_F(GamesServiceTest, ReportsMadeBeforeTheServiceIsReadyWaitForIt) {
    auto slow = std::make_unique<SlowGames>(world.keys());
    slow->framesToGo = 500;  // ten seconds
    // games has to point at the new service, or unlocked() would go on asking the old one.
    games = &installed<GamesService>(std::move(slow));
    keys().setInt(keys::Level, 14);
    openMenu(5.0f);
    // Five seconds are far past the usual delays but only half of the ten; the six that follow go
    // beyond them.
    EXPECT_TRUE(unlocked().empty());
    run(6.0f);
    EXPECT_EQ(unlocked(), (std::vector<std::string>{"Level5", "Level10", "Level15"}));
    EXPECT_EQ(games->bestScore("HighScore"), 15);
}

TEST_F(GamesServiceTest, EveryVisitReportsAgainAndALowerScoreKeepsTheBest) {
    keys().setInt(keys::Level, 19);
    openMenu(3.0f);
    keys().setInt(keys::Level, 4);  // as a damaged save could hold
    openMenu(3.0f);
    EXPECT_EQ(world.log().count("Achievements Initialized"), 2);
    EXPECT_EQ(games->bestScore("HighScore"), 20);
    EXPECT_EQ(unlocked(), (std::vector<std::string>{"Level5", "Level10", "Level15"}));
}

TEST_F(GamesServiceTest, TheTrophiesViewShowsWhatIsUnlocked) {
    // Stored 11 is level 12, which reaches Level5 and Level10 but not Level15.
    keys().setInt(keys::Level, 11);
    openMenu(3.0f);
    press("Canvas/Menu/TrophiesButton");
    auto& view = component<Trophies>();
    ASSERT_TRUE(shown("Canvas/TrophiesView"));
    std::vector<std::string> states;
    for (auto* state : view.states) states.push_back(state->text);
    EXPECT_EQ(states, (std::vector<std::string>{"UNLOCKED", "UNLOCKED", "LOCKED", "LOCKED",
                                                "LOCKED", "LOCKED"}));
    EXPECT_EQ(view.best->text, "Best level: 12");
    press("Canvas/TrophiesView/TrophiesViewCard/CloseButton");
    EXPECT_FALSE(shown("Canvas/TrophiesView"));
}

TEST_F(GamesServiceTest, PlatformIdentifiersAreConfiguration) {
    LocalGamesService mapped(world.keys(), {{"Level5", "CgkI_level5"}});
    mapped.initialise({});
    // This service is not installed in the world, so the world's frames do not reach it and the
    // test has to call beginFrame() itself before unlocking.
    mapped.beginFrame(world);
    mapped.unlockAchievement("Level5");
    // The key is built from the mapped identifier, while callers go on using the game's own name.
    EXPECT_EQ(keys().getInt("TrophyCgkI_level5"), 1);
    EXPECT_TRUE(mapped.unlocked("Level5"));
}

}  // namespace
