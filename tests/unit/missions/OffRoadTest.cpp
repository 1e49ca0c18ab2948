/*
 * Drives the off-road controller through whole missions in a small hand-built world and checks its
 * label, its breakdown panel and what it pays. Each test places the car at a chosen height above
 * the reference, lets simulated time run, then reads the results from the controller's public
 * fields, the key store and the time scale. The City key picks the mode: 1 gives the timed
 * mission, 0 free driving. Every case builds its own world, so coins, XP and a stopped clock
 * cannot leak into the next one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Text.h"
#include "missions/offRoad.h"
#include "state/Keys.h"

using namespace engine;

namespace {

constexpr float kFrame = Time::kFixedStep;
constexpr float kGroundHeight = 40.0f;  // the reference need not be at y = 0

// The off-road controller with its reference, a car tagged "Player" and the breakdown panel.
struct Mountain {
    // The keys are written before the controller is created, so it finds them whenever it first
    // reads them.
    explicit Mountain(int city, int car = 0) {
        world.log().setEcho(false);
        world.keys().setInt(keys::City, city);
        world.keys().setInt(keys::Car, car);
        ground = &world.scene().createObject("ground");
        // The reference is also off to the side of where carAt() puts the car, so a horizontal
        // offset mixed into the altitude would show up in the expected figures.
        ground->transform().setPosition({5, kGroundHeight, 5});
        player = &world.scene().createObject("Car");
        player->setTag("Player");
        GameObject& root = world.scene().createObject("Mission");
        mission = &root.addComponent<offRoad>();
        mission->ground = ground;
        mission->altTxt = &root.addComponent<Text>();
        mission->end = &world.scene().createObject("Breakdown").addComponent<Animator>();
        // line() indexes this list unchecked, so it must be filled before a test reads the
        // breakdown; valid indices run from 0 to kEndLines - 1.
        for (int i = 0; i < offRoad::kEndLines; ++i)
            mission->endTxt.push_back(&world.scene().createObject("Line").addComponent<Text>());
    }
    // The altitude is relative to the reference: 30 puts the car at y = 70, which must read as 30
    // m, not 70.
    void carAt(float altitude) {
        player->transform().setPosition({-30, kGroundHeight + altitude, 80});
    }
    // The whole minute and its lead-in, and a little more.
    void playToTheEnd() {
        world.runSeconds(offRoad::kLeadIn + offRoad::kMissionSeconds + 0.5f, kFrame);
    }
    std::string line(int i) const { return mission->endTxt[i]->text; }

    World world;
    GameObject* ground = nullptr;
    GameObject* player = nullptr;
    offRoad* mission = nullptr;
};

TEST(OffRoadTest, TheClockStartsAtSixtyTwoAndMeasuresOnlyFromSixty) {
    Mountain m(1);
    m.carAt(30.0f);
    m.world.frame(kFrame);
    EXPECT_EQ(m.mission->altTxt->text, "Time: 62    Altitude: 0m");
    // With the first frame this stops just short of the two seconds of lead-in. A little over 60 s
    // is left here and a little under 60 s after the next 0.2 s; both show as 60, so the label
    // rounds to the nearest second.
    m.world.runSeconds(1.9f, kFrame);
    EXPECT_EQ(m.mission->Altitude, 0.0f) << "the lead-in measures nothing";
    EXPECT_EQ(m.mission->altTxt->text, "Time: 60    Altitude: 0m");
    m.world.runSeconds(0.2f, kFrame);
    EXPECT_EQ(m.mission->Altitude, 30.0f);
    EXPECT_EQ(m.mission->altTxt->text, "Time: 60    Altitude: 30m");
}

TEST(OffRoadTest, TheScoreIsTheAltitudeWhenTimeRunsOut) {
    Mountain m(1);
    m.carAt(120.0f);
    m.world.runSeconds(30.0f, kFrame);
    m.carAt(250.0f);  // the last climb is what counts, not the highest point on the way
    // This runs the full length on top of the 30 s already gone, so time runs out about 32 s in
    // and the rest checks that the result stays put.
    m.playToTheEnd();
    EXPECT_TRUE(m.mission->end->getBool("on"));
    EXPECT_EQ(m.world.time().timeScale, 0.0f);
    EXPECT_EQ(m.line(5), "250m");
    EXPECT_EQ(m.line(9), "TOTAL: 3300c + 25xp");
}

// The strings are those of labels 5 to 9. The paid amounts stand apart because a negative total is
// shown but not deducted.
struct BreakdownCase {
    float altitude;
    int car;
    std::vector<std::string> lines;
    int paidCoins;
    float paidXp;
};

TEST(OffRoadTest, TheBreakdownAndWhatIsPaidOnce) {
    // The figures fit 12 coins a metre and one XP per 11 m, times 1.1 plus 0.1 per car index. For
    // 55 m in car 5 that is 660 coins and 5 XP, times 1.6: 1056 coins and 8 XP. The XP is rounded
    // before the multiplier as well: 27.5 m gives 2, then 2.2, paid as 2.
    const std::vector<BreakdownCase> cases = {
        {250.0f, 0, {"250m", "23", "3000c", "x1.1", "TOTAL: 3300c + 25xp"}, 3300, 25.0f},
        {27.5f, 0, {"27.5m", "2", "330c", "x1.1", "TOTAL: 363c + 2xp"}, 363, 2.0f},
        {55.0f, 5, {"55m", "5", "660c", "x1.6", "TOTAL: 1056c + 8xp"}, 1056, 8.0f},
        // Below the start the figures show their signs, and nothing is taken away.
        {-10.0f, 0, {"-10m", "-1", "-120c", "x1.1", "TOTAL: -132c + -1xp"}, 0, 0.0f},
    };
    for (const BreakdownCase& c : cases) {
        SCOPED_TRACE(c.altitude);
        Mountain m(1, c.car);
        // Balances other than zero reveal a payment that overwrites instead of adding, and a
        // deduction in the negative case.
        m.world.keys().setInt(keys::Coins, 1000);
        m.world.keys().setFloat(keys::XP, 10.0f);
        m.carAt(c.altitude);
        m.playToTheEnd();
        EXPECT_EQ(m.line(0), "BREAKDOWN");
        EXPECT_EQ((std::vector<std::string>{m.line(5), m.line(6), m.line(7), m.line(8), m.line(9)}),
                  c.lines);
        EXPECT_EQ(m.world.keys().getInt(keys::Coins), 1000 + c.paidCoins);
        EXPECT_EQ(m.world.keys().getFloat(keys::XP), 10.0f + c.paidXp);
        m.world.runSeconds(3.0f, kFrame);  // the panel stays: paid once
        EXPECT_EQ(m.world.keys().getInt(keys::Coins), 1000 + c.paidCoins);
    }
}

TEST(OffRoadTest, FreeDrivingShowsTheAltitudeAndNeverEnds) {
    Mountain m(0);
    m.carAt(12.46f);
    // Longer than the timed mission's 62 s, so a countdown running by mistake would have ended by
    // now.
    m.world.runSeconds(70.0f, kFrame);
    EXPECT_EQ(m.mission->altTxt->text, "Altitude: 12.5m");
    EXPECT_FALSE(m.mission->end->getBool("on"));
    EXPECT_EQ(m.world.time().timeScale, 1.0f);
}

TEST(OffRoadTest, WithoutAPlayerCarTheMissionDoesNothingAndSaysSoOnce) {
    for (int city : {0, 1}) {
        SCOPED_TRACE(city);
        Mountain m(city);
        // The tag goes before the first frame, so the controller never gets to see a tagged car.
        m.player->setTag("Untagged");
        m.carAt(80.0f);
        m.world.keys().setInt(keys::Coins, 1000);
        // A marker text tells a label left alone from one that was cleared or rewritten with a
        // zero altitude.
        m.mission->altTxt->text = "as built";
        m.playToTheEnd();
        EXPECT_EQ(m.world.log().count("offRoad: no car tagged Player, nothing to measure"), 1);
        EXPECT_EQ(m.mission->altTxt->text, "as built");
        EXPECT_EQ(m.mission->Altitude, 0.0f);
        EXPECT_FALSE(m.mission->end->getBool("on")) << "no result without a climb";
        EXPECT_EQ(m.world.time().timeScale, 1.0f);
        EXPECT_EQ(m.world.keys().getInt(keys::Coins), 1000);
    }
}

}  // namespace
