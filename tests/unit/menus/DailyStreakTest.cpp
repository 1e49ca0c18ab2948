/*
 * Checks the daily reward over simulated time: when a claim is due, which day it pays and what the
 * panel shows. The state lives in two keys, the date of the last claim and the number of days
 * claimed, which the menu compares with the fixture's clock when it opens. A claim goes through an
 * advert, so coins, streak and date change only when a finished result arrives in a later frame.
 * Tests move time by writing a date relative to the clock or by advancing the clock itself.
 */
#include <chrono>

#include "engine/core/ui/Animator.h"
#include "state/Keys.h"
#include "unit/menus/MenuSceneFixture.h"

namespace {

using std::chrono::hours;

constexpr const char* kDaily = "Canvas/Menu/DailyButton";
constexpr const char* kDays = "Canvas/Daily/DailyCard/Days/";

class DailyStreakTest : public MenuSceneTest {
  protected:
    DailyStreakTest() { returningPlayer(); }

    // Stores what an earlier claim would have left behind. With 25 hours the date lies 25 hours
    // before the clock's present; a negative number puts it in the future.
    void claimedAgo(hours elapsed, int streak) {
        keys().setString(keys::streakDate, engine::formatUtc(clock->instant - elapsed));
        keys().setInt(keys::Streak, streak);
    }
    std::string day(int n, const char* part) const {
        return std::string(kDays) + "Day" + std::to_string(n) + "/" + part;
    }
    // The labels of the seven days, as the panel shows them.
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (auto* label : menu().rew) out.push_back(label->text);
        return out;
    }
    // Which days' claim buttons can be pressed.
    std::vector<int> claimable() const {
        std::vector<int> out;
        // Button i belongs to day i + 1, so the days returned count from 1.
        for (size_t i = 0; i < menu().rewBtn.size(); ++i)
            if (menu().rewBtn[i]->activeSelf()) out.push_back(static_cast<int>(i) + 1);
        return out;
    }
    // Takes the player's way through the daily button and the panel, so the menu must be open
    // already.
    void claim(int dayNumber) {
        press(std::string(kDaily) + "/OpenDaily");
        press(day(dayNumber, "Claim"));
        run(0.2f);  // the advert's result comes in a later frame
    }
};

TEST_F(DailyStreakTest, AFreshSaveHasDayOneDue) {
    openMenu();
    EXPECT_TRUE(shown(kDaily));
    EXPECT_EQ(claimable(), std::vector<int>{1});
    // The day due shows its amount and the days ahead a question mark; a day already claimed shows
    // its number.
    EXPECT_EQ(labels(), (std::vector<std::string>{"+500", "?", "?", "?", "?", "?", "?"}));
}

// One worked case, starting from a streak of 3. hoursAgo may be negative, for a claim dated ahead
// of the clock, and streakAfter is what the key holds once the menu has opened.
struct Elapsed {
    int hoursAgo;
    bool due;
    int streakAfter;
};

class StreakTimingTest : public DailyStreakTest, public ::testing::WithParamInterface<Elapsed> {};

TEST_P(StreakTimingTest, ADayAfterAClaimTheNextIsDueAndTwoDaysBreakTheStreak) {
    claimedAgo(hours(GetParam().hoursAgo), 3);
    openMenu();
    EXPECT_EQ(shown(kDaily), GetParam().due);
    EXPECT_EQ(keys().getInt(keys::Streak), GetParam().streakAfter);
    // A streak of 3 makes day 4 the next, and a broken one starts again at day 1. At 23 hours day
    // 4's claim button is already active; only the daily button that leads to it is hidden.
    EXPECT_EQ(claimable(), std::vector<int>{GetParam().streakAfter + 1});
}

// 23 and 25 hours lie on either side of one day, and 49 lies just past two.
INSTANTIATE_TEST_SUITE_P(WorkedExamples, StreakTimingTest,
                         ::testing::Values(Elapsed{23, false, 3}, Elapsed{25, true, 3},
                                           Elapsed{49, true, 0},
                                           // A clock set back a day: due, the streak kept.
                                           Elapsed{-24, true, 3}));

TEST_F(DailyStreakTest, AClaimDateThatCannotBeReadLeavesTheClaimDue) {
    // Besides a plain word and an empty text, these are a date with month 13 and one with a space
    // for the T and no Z at the end.
    for (const char* date : {"yesterday", "2026-13-01T10:00:00Z", "2026-11-01 10:00:00", ""}) {
        keys().setString(keys::streakDate, date);
        openMenu();
        EXPECT_TRUE(shown(kDaily)) << date;
    }
}

TEST_F(DailyStreakTest, AWatchedAdvertPaysTheDayAndStampsTheClaim) {
    openMenu();
    const int coins = keys().getInt(keys::Coins);
    claim(1);
    EXPECT_EQ(keys().getInt(keys::Coins), coins + 500);
    EXPECT_EQ(keys().getInt(keys::Streak), 1);
    EXPECT_EQ(keys().getString(keys::streakDate), "2026-11-01T10:00:00Z");
    EXPECT_FALSE(shown(kDaily));
    EXPECT_FALSE(shown("Canvas/Daily"));  // the claim closed the panel
    EXPECT_EQ(labels(), (std::vector<std::string>{"1", "+750", "?", "?", "?", "?", "?"}));
    EXPECT_TRUE(world.log().contains("The ad was successfully shown."));

    clock->advance(hours(25));
    openMenu();
    claim(2);
    // 25 hours are more than one day and less than two, so the streak goes on and day 2 adds 750
    // to the first 500.
    EXPECT_EQ(keys().getInt(keys::Coins), coins + 500 + 750);
    EXPECT_EQ(keys().getInt(keys::Streak), 2);
}

TEST_F(DailyStreakTest, TheLastDayCompletesTheCycleAndDayOneIsDueNext) {
    // Six days claimed and 30 hours gone put day 7 on offer with the streak unbroken.
    claimedAgo(hours(30), 6);
    openMenu();
    const int coins = keys().getInt(keys::Coins);
    claim(7);
    EXPECT_EQ(keys().getInt(keys::Coins), coins + 5000);
    // The finished cycle removes the key and does not store 7, which leads back to day 1.
    EXPECT_FALSE(keys().hasKey(keys::Streak));
    EXPECT_EQ(claimable(), std::vector<int>{1});
    EXPECT_EQ(labels()[0], "+500");
}

TEST_F(DailyStreakTest, ASkippedFailedOrMissingAdvertPaysNothing) {
    struct Case {
        bool ready;
        ShowResult result;
        const char* line;
    };
    for (const Case& c :
         {Case{true, ShowResult::Skipped, "The ad was skipped before reaching the end."},
          Case{true, ShowResult::Failed, "The ad failed to be shown."},
          Case{false, ShowResult::Finished, nullptr}}) {
        // Without this, a message left by the case before could satisfy the check.
        world.log().clear();
        adverts->ready = c.ready;
        adverts->outcome = c.result;
        openMenu();
        const int coins = keys().getInt(keys::Coins);
        claim(1);
        EXPECT_EQ(keys().getInt(keys::Coins), coins);
        EXPECT_FALSE(keys().hasKey(keys::Streak));
        EXPECT_EQ(keys().getString(keys::streakDate), "");
        EXPECT_TRUE(shown(kDaily));
        if (c.line) {
            EXPECT_TRUE(world.log().contains(c.line)) << c.line;
        }
        EXPECT_FALSE(world.log().contains("The ad was successfully shown."));
    }
}

TEST_F(DailyStreakTest, AResultArrivingAfterTheMenuIsGoneIsToldToNoOne) {
    adverts->outcome.reset();  // the advert plays on
    openMenu();
    const int coins = keys().getInt(keys::Coins);
    claim(1);
    world.scenes().load(kMainMenuSceneIndex);  // the scene goes while the advert plays
    // This frame lets the load replace the menu that asked before the advert ends.
    world.frame(kStep);
    adverts->end(ShowResult::Finished);
    run(0.5f);
    EXPECT_EQ(keys().getInt(keys::Coins), coins);
    EXPECT_FALSE(keys().hasKey(keys::Streak));
}

}  // namespace
