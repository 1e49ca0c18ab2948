/*
 * Runs the drag race from countdown to payout on the real strip, then checks the result's
 * arithmetic on its own. The race controller, the result panel and the tests communicate through
 * the key store: DragStart marks the phase, Dq a false start, Win the outcome, and Coins and XP
 * the payment. To get exact finishing times the tests overwrite the race clock before each frame
 * while a car approaches the line. The last test skips the race altogether and writes the keys a
 * finished one would leave.
 */
#include <string>

#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Text.h"
#include "missions/DragRace.h"
#include "missions/DragraceStats.h"
#include "missions/InGameMenu.h"
#include "scenes/levels/DragStripScene.h"
#include "scenes/tuning/DragStripLayout.h"
#include "unit/missions/LevelFixture.h"
#include "vehicle/DragStart.h"

using namespace engine;

namespace {

// The drag strip in real physics, the player's car driven by a finger on the gas pedal.
class DragRaceTest : public LevelFixture {
  protected:
    // The strip has to be registered before loadRace() can load it by name.
    DragRaceTest() { registerDragStrip(world); }

    // The car keys are written before the level loads, since the level is built from them. Coins
    // are compared with the balance after the first step and XP starts from zero, so later
    // differences come from the race alone.
    void loadRace(int car, int opponentCar) {
        world.keys().setInt("Car", car);
        world.keys().setInt("OpCar", opponentCar);
        load(kDragScene, 0.0f);
        step();  // the level has started: a first start has granted its coins
        startCoins = world.keys().getInt("Coins");
        world.keys().setFloat("XP", 0.0f);
        race = world.scene().findComponent<DragRace>();
        stats = world.scene().findComponent<DragraceStats>();
        opponent = world.scene().findWithTag("AIcar");
        ASSERT_TRUE(race && stats && opponent);
        woosh = world.scene().findComponent<InGameMenu>()->woosh;
    }
    // Panel 0 is the disqualification and panel 1 the result; at() throws for an index outside the
    // menu.
    Animator& panel(int menu) {
        return *world.scene().findComponent<InGameMenu>()->Menu.at(static_cast<size_t>(menu));
    }
    // The lights count down: 2 comes on first and 0 comes with GO.
    bool lit(int light) { return race->Lights[static_cast<size_t>(light)]->activeSelf(); }
    float z(GameObject& o) { return o.transform().position().z; }
    // Gives up after the given simulated seconds and returns false, so callers assert on the
    // result.
    bool untilKey(const char* key, int value, float seconds) {
        return runUntil([&] { return world.keys().getInt(key) == value; }, seconds);
    }
    // The race clock reads `seconds` from the next frame on, whenever a car crosses.
    void pinClock(float seconds) { race->Timer = seconds - kStep; }
    // Runs with the clock pinned until the car has crossed the finish line.
    bool crossWithClockAt(GameObject& crossing, float seconds) {
        // The condition has a deliberate side effect: each time it is checked it sets the clock
        // one step short, and the next frame's step brings it to the wanted time. For 10 s the
        // clock therefore reads 10 on whichever frame the car crosses.
        return runUntil(
            [&] {
                pinClock(seconds);
                // Running on for 3 m keeps the clock pinned until the crossing has certainly been
                // registered.
                return z(crossing) > dragstrip::kFinishZ + 3.0f;
            },
            40.0f);
    }
    DragStart& opponentDriver() { return *opponent->getComponent<DragStart>(); }
    // Back over the finish line, as if driven back across it, and through it again.
    void driveBackOverTheLine(GameObject& o) {
        auto& b = *o.getComponent<RigidBody>();
        // From 6 m before the line at 12 m/s the car needs about half a second to reach it, well
        // inside the 2 s that follow.
        b.teleport({o.transform().position().x, 0.0f, dragstrip::kFinishZ - 6.0f},
                   Quat::identity());
        b.setVelocity({0, 0, 12.0f});
        run(2.0f);
    }

    DragRace* race = nullptr;
    DragraceStats* stats = nullptr;
    GameObject* opponent = nullptr;
    AudioSource* woosh = nullptr;
    std::int32_t startCoins = 0;
};

// Four, three, two with the first light, one with the second, GO with the last: the
// opponent leaves, the start line's sensor goes, and a car left alone never false-starts.
TEST_F(DragRaceTest, TheCountdownRunsItsLightsAndTextToGoWithNoFalseStart) {
    loadRace(0, 2);
    const Vec3 playerAt = car->transform().position(),
               opponentAt = opponent->transform().position();
    struct Step {
        float at;
        const char* text;
        int light;  // the one light shown, or -1
    };
    // The text changes on whole seconds, so sampling at the half seconds stays clear of the
    // changes.
    const Step steps[] = {{0.5f, "", -1}, {1.5f, "4", -1}, {2.5f, "3", -1},
                          {3.5f, "2", 2}, {4.5f, "1", 1},  {5.5f, "GO", 0}};
    float elapsed = 0.0f;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        // The times count from the start, so only the difference from the last sample is run.
        run(s.at - elapsed);
        elapsed = s.at;
        EXPECT_EQ(race->cText->text, s.text);
        for (int light = 0; light < 3; ++light) EXPECT_EQ(lit(light), light == s.light) << light;
        EXPECT_EQ(world.keys().getInt("Dq"), 0);
    }
    EXPECT_EQ(race->cText->color, Color::green());
    EXPECT_EQ(world.keys().getInt("DragStart"), 1);
    // One tick each for 4, 3, 2 and 1; GO has its own sound.
    EXPECT_EQ(race->tik->playCount(), 4);
    EXPECT_EQ(race->Race->playCount(), 1);
    EXPECT_TRUE(race->startWave->getBool("on")) << "the starter's flag drops";
    EXPECT_FALSE(race->SensorStart->activeSelf());
    EXPECT_LT(distance(car->transform().position(), playerAt), 0.1f) << "no input, no move";
    // GO comes at about 5 s and this is 5.5 s, so the race clock has run for roughly half a
    // second.
    EXPECT_GT(world.keys().getFloat("DragTimer"), 0.4f);
    run(2.0f);
    EXPECT_GT(distance(opponent->transform().position(), opponentAt), 10.0f) << "away at GO";
}

TEST_F(DragRaceTest, AFalseStartDisqualifiesThePlayerTheOpponentStaysAndNothingIsPaid) {
    loadRace(0, 2);
    const Vec3 opponentAt = opponent->transform().position();
    // This leaves about 3.5 s before GO, so a crossing within the 3 s allowed below is certain to
    // be a false start.
    run(1.5f);
    holdGas();
    ASSERT_TRUE(untilKey("Dq", 1, 3.0f)) << "across the start line before GO";
    releaseGas();
    EXPECT_TRUE(panel(0).getBool("on")) << "the disqualification panel";
    EXPECT_EQ(world.scene().find("Wrong")->getComponent<AudioSource>()->playCount(), 1);
    EXPECT_TRUE(world.log().contains("DQ"));
    // Long enough to pass the moment when GO would have come, which shows that the countdown
    // stopped and did not just lag.
    run(5.0f);
    EXPECT_EQ(race->cText->text, "DQ");
    EXPECT_EQ(race->cText->color, Color::red());
    EXPECT_TRUE(lit(2));
    EXPECT_EQ(world.keys().getInt("DragStart"), 0) << "GO never comes";
    run(5.0f);
    EXPECT_LT(distance(opponent->transform().position(), opponentAt), 0.1f);
    EXPECT_FALSE(panel(1).getBool("on"));
    EXPECT_EQ(world.keys().getInt("Coins"), startCoins);
    EXPECT_EQ(world.keys().getFloat("XP"), 0.0f);
}

// The opponent held back until the player is across: a win in 10.0 s, car 0 against car 2.
// Paid once when both are timed, the panel opened once; crossing again changes nothing.
TEST_F(DragRaceTest, AWinInTenSecondsAgainstTwoCategoriesUpPaysOnceWhateverCrossesLater) {
    loadRace(0, 2);
    ASSERT_TRUE(untilKey("DragStart", 1, 6.0f));
    // Switching the opponent's driver off at GO makes sure the player crosses first.
    opponentDriver().setEnabled(false);
    holdGas();
    ASSERT_TRUE(crossWithClockAt(*car, 10.0f));
    releaseGas();
    EXPECT_EQ(world.keys().getInt("Win"), 1);
    EXPECT_TRUE(world.log().contains("WON"));
    EXPECT_EQ(world.keys().getInt("Brk"), 1) << "the brake is held";
    EXPECT_EQ(world.keys().getInt("Coins"), startCoins) << "nothing until both are timed";

    // The sound may already have played, so the panel's opening is checked as an increase of one,
    // not as a total.
    const int wooshes = woosh->playCount();
    opponentDriver().setEnabled(true);
    // The clock is not pinned for the opponent, so its time depends on the simulation and is not
    // checked below.
    ASSERT_TRUE(runUntil([&] { return z(*opponent) > dragstrip::kFinishZ + 3.0f; }, 40.0f));
    step();
    EXPECT_EQ(woosh->playCount(), wooshes + 1) << "the result panel opened";
    EXPECT_EQ(stats->title->text, "YOU WON!");
    EXPECT_EQ(stats->title->color, Color::green());
    EXPECT_EQ(stats->Player[0]->text, "TIME: 10s");
    // The bonus is one plus the difference in categories: car 0 against car 2 gives 1 + 2 = 3, and
    // 1100 coins become 3300.
    EXPECT_EQ(stats->Player[1]->text, "CATEGORY BONUS: x3");
    EXPECT_EQ(stats->Player[2]->text, "XP: 15");
    EXPECT_EQ(stats->Player[3]->text, "COINS: 1100c");
    EXPECT_EQ(stats->Player[4]->text, "TOTAL: 3300c 15xp");
    EXPECT_EQ(stats->Opponent[1]->text, "CATEGORY: 3");
    EXPECT_EQ(world.keys().getInt("Coins"), startCoins + 3300);
    EXPECT_FLOAT_EQ(world.keys().getFloat("XP"), 15.0f);
    EXPECT_TRUE(panel(1).getBool("on"));

    // Each car goes through the finish sensor again. The player's time, the winner, the payment
    // and the panel must all keep their first values.
    driveBackOverTheLine(*car);
    driveBackOverTheLine(*opponent);
    EXPECT_EQ(world.keys().getInt("Coins"), startCoins + 3300);
    EXPECT_FLOAT_EQ(world.keys().getFloat("XP"), 15.0f);
    EXPECT_FLOAT_EQ(world.keys().getFloat("DragTimerPlayer"), 10.0f) << "timed at the first";
    EXPECT_EQ(world.keys().getInt("Win"), 1);
    EXPECT_EQ(woosh->playCount(), wooshes + 1) << "and only once";
}

// The opponent across first, the player later, in 12.5 s: car 3 against car 1 is a category
// down, so the bonus shows x0 and leaves the coins as they are.
TEST_F(DragRaceTest, ALossInTwelveAndAHalfSecondsAgainstACategoryDownPaysEighty) {
    loadRace(3, 1);
    ASSERT_TRUE(untilKey("DragStart", 1, 6.0f));
    ASSERT_TRUE(untilKey("DragStart", 2, 40.0f)) << "the opponent crosses";
    EXPECT_EQ(world.keys().getInt("Win"), 2);
    EXPECT_TRUE(world.log().contains("LOST"));
    holdGas();
    // The order of crossing has already settled the outcome, so setting the clock to 12.5 s for
    // the player changes the pay but not who won.
    ASSERT_TRUE(crossWithClockAt(*car, 12.5f));
    step();
    EXPECT_EQ(stats->title->text, "YOU LOST");
    EXPECT_EQ(stats->title->color, Color::red());
    EXPECT_EQ(stats->Playertitle->color, Color::red());
    EXPECT_EQ(stats->Optitle->color, Color::green());
    EXPECT_EQ(stats->Player[1]->text, "CATEGORY BONUS: x0");
    EXPECT_EQ(stats->Player[4]->text, "TOTAL: 80c 8xp");
    EXPECT_EQ(world.keys().getInt("Coins"), startCoins + 80);
    EXPECT_FLOAT_EQ(world.keys().getFloat("XP"), 8.0f);
    EXPECT_TRUE(panel(1).getBool("on"));
}

// The result's figures for the race's outcomes, worked out from the keys alone.
TEST(DragraceStatsTest, TheResultFollowsTheTimeTheOutcomeAndTheCategories) {
    // Win is 1 for a victory and 2 for a defeat. The total is coins times the bonus, except that a
    // bonus of 0 leaves the coins unmultiplied.
    struct Case {
        int win, car, opponent;
        float time;
        const char* title;
        const char* bonusLine;
        int xp, coins, total;
    };
    // The figures fit 11000 coins and 150 XP divided by the time for a win, and 1000 and 100 for a
    // loss, rounded to the nearest whole number. A win in 9 s gives 1222.2 and 16.7, so 1222 coins
    // and 17 XP. Two categories down still shows x0, not a negative bonus.
    const Case cases[] = {
        {1, 0, 2, 10.0f, "YOU WON!", "CATEGORY BONUS: x3", 15, 1100, 3300},
        {1, 2, 2, 9.0f, "YOU WON!", "CATEGORY BONUS: x1", 17, 1222, 1222},
        {2, 2, 1, 11.0f, "YOU LOST", "CATEGORY BONUS: x0", 9, 91, 91},
        {2, 3, 1, 12.5f, "YOU LOST", "CATEGORY BONUS: x0", 8, 80, 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        // A new world for each case keeps one payment out of the next. XP is left unset and must
        // count as zero.
        World world;
        GameObject& panel = world.scene().createObject("Result");
        auto& stats = panel.addComponent<DragraceStats>();
        std::vector<Text*> labels;
        // Ten labels cover three titles, five player lines (3 to 7) and two opponent lines (8 and
        // 9). A change to kPlayerLines shifts this split.
        for (int i = 0; i < 10; ++i)
            labels.push_back(&world.scene().createObject("L", &panel).addComponent<Text>());
        stats.title = labels[0];
        stats.Playertitle = labels[1];
        stats.Optitle = labels[2];
        for (int i = 0; i < DragraceStats::kPlayerLines; ++i) stats.Player[i] = labels[3 + i];
        stats.Opponent = {labels[8], labels[9]};
        world.keys().setInt("Win", c.win);
        world.keys().setInt("Car", c.car);
        world.keys().setInt("OpCar", c.opponent);
        world.keys().setFloat("DragTimerPlayer", c.time);
        world.keys().setInt("Coins", 100);
        // No level runs here, so the two stages are called by hand, the calculation before the
        // total that depends on it.
        stats.CalculateAll();
        stats.SetTotal();
        EXPECT_EQ(stats.title->text, c.title);
        EXPECT_EQ(stats.Player[1]->text, c.bonusLine);
        EXPECT_EQ(stats.Player[2]->text, "XP: " + std::to_string(c.xp));
        EXPECT_EQ(stats.Player[3]->text, "COINS: " + std::to_string(c.coins) + "c");
        EXPECT_EQ(stats.Player[4]->text,
                  "TOTAL: " + std::to_string(c.total) + "c " + std::to_string(c.xp) + "xp");
        EXPECT_EQ(world.keys().getInt("Coins"), 100 + c.total);
        EXPECT_FLOAT_EQ(world.keys().getFloat("XP"), static_cast<float>(c.xp));
    }
}

}  // namespace
