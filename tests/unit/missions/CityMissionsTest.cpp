#include <functional>
#include <string>
#include <vector>

#include "engine/core/KeyStore.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Text.h"
#include "instruments/SimpleDisplayTach.h"
#include "missions/LevelCityScript.h"
#include "scenes/levels/CityLevel.h"
#include "unit/missions/LevelFixture.h"

using namespace engine;

namespace {

constexpr int kBalls = 10;

// The city missions in the city, played on the on-screen pedals. Between balls the car is put
// at a ball's approach, facing it, and driven in on the gas.
class CityMissionsTest : public LevelFixture {
  protected:
    CityMissionsTest() { registerCity(world); }

    // Loads the city for a mission; startedAt is the game time at which the level started.
    void start(int city, int car = 0, float settleSeconds = 1.0f) {
        world.keys().setInt("CityTrack", 1);
        world.keys().setInt("City", city);
        world.keys().setInt("Car", car);
        load(kCityScene, 0.0f);
        startedAt = world.time().time;
        step();  // the level starts: a fresh save gets its catalogue and starting coins
        mission = world.scene().findComponent<LevelCityScript>();
        coinsBefore = world.keys().getInt("Coins");
        xpBefore = world.keys().getFloat("XP");
        run(settleSeconds);
    }

    std::vector<GameObject*> shownBalls() {
        std::vector<GameObject*> shown;
        for (GameObject* place : mission->Find)
            if (place->activeSelf()) shown.push_back(place);
        return shown;
    }
    int found() { return world.keys().getInt("Find"); }

    void placeCar(Vec3 at, Vec3 facing) {
        Vec3 ahead = facing - at;
        ahead.y = 0.0f;
        body->teleport(at + Vec3{0.0f, 0.05f, 0.0f}, Quat::lookRotation(ahead.normalized()));
        body->setVelocity({});
        body->setAngularVelocity({});
    }
    // Drives into the ball from its approach; beforeEachFrame runs before every frame of it.
    bool driveInto(GameObject& ball, const std::function<void()>& beforeEachFrame = {}) {
        const Vec3 to = ball.transform().position();
        placeCar(ball.findChild("Approach")->transform().position(), to);
        const int before = found();
        holdGas();
        if (beforeEachFrame) beforeEachFrame();
        const bool touched = runUntil(
            [&] {
                if (beforeEachFrame) beforeEachFrame();
                return found() > before;
            },
            8.0f);
        releaseGas();
        return touched;
    }

    bool ended() { return timeScale() == 0.0f; }
    Animator& resultPanel() { return *mission->menuAnim; }
    std::string text(Text* t) { return t ? t->text : "(none)"; }
    int coinsPaid() { return world.keys().getInt("Coins") - coinsBefore; }
    float xpPaid() { return world.keys().getFloat("XP") - xpBefore; }

    // The lines of the result panel, top to bottom, left column first.
    std::vector<std::string> panel() {
        return {text(mission->title),    text(mission->Linfo[0]), text(mission->Linfo[1]),
                text(mission->Linfo[2]), text(mission->Rinfo[0]), text(mission->Rinfo[1]),
                text(mission->Rinfo[2]), text(mission->Total)};
    }

    // Collects the shown balls; the last one with the mission clock held at `seconds`.
    void findAllBalls(float seconds, const std::function<void()>& beforeLast = {}) {
        std::vector<GameObject*> balls = shownBalls();
        ASSERT_EQ(balls.size(), static_cast<size_t>(kBalls));
        for (int i = 0; i + 1 < kBalls; ++i) ASSERT_TRUE(driveInto(*balls[i])) << balls[i]->name();
        ASSERT_FALSE(ended());
        if (beforeLast) beforeLast();
        ASSERT_TRUE(driveInto(*balls[kBalls - 1], [&] { mission->timer = seconds; }));
    }

    // Pays attention that a frozen result stays as it is: more frames, a pause and a resume.
    void expectResultStays(const std::vector<std::string>& lines, int coins) {
        run(1.0f);
        tap("PauseButton");
        run(0.4f);
        tap("Resume");
        run(1.0f);
        EXPECT_EQ(timeScale(), 0.0f) << "the mission stays frozen behind its result";
        EXPECT_EQ(volume(), 0.0f);
        EXPECT_EQ(panel(), lines);
        EXPECT_EQ(coinsPaid(), coins) << "paid once";
        EXPECT_EQ(resultPanel().amount(), 1.0f) << "the panel opened while time stood still";
    }

    LevelCityScript* mission = nullptr;
    double startedAt = 0.0;
    int coinsBefore = 0;
    float xpBefore = 0.0f;
};

TEST_F(CityMissionsTest, HideAndSeekEndsAtTheTenthBallAndPaysOnce) {
    start(1);
    std::vector<GameObject*> balls = shownBalls();
    ASSERT_EQ(balls.size(), static_cast<size_t>(kBalls));
    ASSERT_GE(mission->Find.size(), 20u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(driveInto(*balls[i])) << balls[i]->name();
        EXPECT_FALSE(balls[i]->activeSelf()) << "the ball is gone";
    }
    EXPECT_EQ(found(), 3);
    EXPECT_EQ(text(mission->PenaltyTot), "3/10");
    EXPECT_EQ(mission->PenaltyTot->color, Color::green());

    // Through the first ball's place again, and over a place with no ball in it.
    EXPECT_FALSE(driveInto(*balls[0])) << "a ball counts once";
    GameObject* empty = nullptr;
    for (GameObject* place : mission->Find)
        if (!place->activeSelf() && std::find(balls.begin(), balls.end(), place) == balls.end())
            empty = place;
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(driveInto(*empty)) << "a hidden ball's trigger is off";
    EXPECT_EQ(found(), 3);

    for (int i = 3; i + 1 < kBalls; ++i) ASSERT_TRUE(driveInto(*balls[i])) << balls[i]->name();
    EXPECT_FALSE(ended()) << "nine balls do not end it";
    ASSERT_TRUE(driveInto(*balls[kBalls - 1], [&] { mission->timer = 250.0f; }));
    EXPECT_TRUE(ended());
    EXPECT_EQ(volume(), 0.0f);
    const std::vector<std::string> lines = {
        "Passed!",   "Time: 250s", "XP: 3", "Coins: 480c",
        "Fast x1.2", "Car x1.1",   "",      "TOTAL: 634c + 3xp"};
    EXPECT_EQ(panel(), lines);
    EXPECT_EQ(coinsPaid(), 634);
    EXPECT_EQ(xpPaid(), 3.0f);
    expectResultStays(lines, 634);
}

TEST_F(CityMissionsTest, ReplayStartsTheMissionAfresh) {
    start(1);
    findAllBalls(250.0f);
    ASSERT_TRUE(ended());
    run(0.5f);
    tap("Replay");
    step();
    mission = world.scene().findComponent<LevelCityScript>();
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(found(), 0);
    EXPECT_EQ(shownBalls().size(), static_cast<size_t>(kBalls));
    EXPECT_EQ(mission->calc, 0);
    EXPECT_EQ(coinsPaid(), 634) << "what was paid stays paid, once";
}

// Above 88 km/h the penalty runs at 50 points a second and shows on the message line; the
// stretch is booked into "Penalty" in the first frame back at or under the limit.
TEST_F(CityMissionsTest, SpeedingInHideAndSeekTwoCostsFiftyPointsASecond) {
    start(2, 1);
    placeCar({-0.72f, 0.0f, -225.0f}, {-0.72f, 0.0f, 300.0f});  // the whole avenue ahead
    holdGas();
    ASSERT_TRUE(runUntil([&] { return kph() > 88.0f; }, 30.0f));
    int over = 1;
    while (over < 200) {
        step();
        ASSERT_GT(kph(), 88.0f) << "keeps above the limit on the gas";
        ++over;
    }
    EXPECT_EQ(text(mission->PenaltyText), "-200") << "four seconds over";
    EXPECT_TRUE(mission->PenaltyObj->activeSelf());
    EXPECT_TRUE(mission->SpeedOver->activeSelf());
    EXPECT_EQ(world.keys().getFloat("Penalty"), 0.0f) << "not booked while it lasts";

    releaseGas();
    holdBrake();
    while (kph() > 88.0f) {
        step();
        if (kph() > 88.0f) ++over;
    }
    step();
    EXPECT_EQ(world.keys().getFloat("Penalty"), static_cast<float>(over));
    EXPECT_EQ(text(mission->PenaltyTot), "-" + std::to_string(over));
    EXPECT_FALSE(mission->PenaltyObj->activeSelf());
    EXPECT_FALSE(mission->SpeedOver->activeSelf());
}

TEST_F(CityMissionsTest, HideAndSeekTwoTakesThePenaltyOffTheReward) {
    struct Case {
        float penalty;
        std::string penaltyLine, total;
        int paid;
    };
    for (const Case& c : {Case{500.0f, "Speed -500", "TOTAL: 355c + 4xp", 355},
                          Case{1000.0f, "Speed -1,000", "TOTAL: 0c + 4xp", 0}}) {
        SCOPED_TRACE(c.penaltyLine);
        start(2, 1);
        findAllBalls(300.0f, [&] { world.keys().setFloat("Penalty", c.penalty); });
        ASSERT_TRUE(ended());
        const std::vector<std::string> lines = {"Passed!",     "Time: 300s", "XP: 4",
                                                "Coins: 733c", "Fast x1.3",  "Car x1.2",
                                                c.penaltyLine, c.total};
        EXPECT_EQ(panel(), lines);
        EXPECT_EQ(coinsPaid(), c.paid);
        EXPECT_EQ(xpPaid(), 4.0f) << "XP are paid whatever the coins";
        expectResultStays(lines, c.paid);
    }
}

TEST_F(CityMissionsTest, TheFuelBurnerFailsTwelveSecondsAfterAStandstillStart) {
    start(3, 0, 0.0f);
    ASSERT_TRUE(runUntil([&] { return text(mission->PenaltyText) != ""; }, 3.0f));
    EXPECT_EQ(text(mission->PenaltyText), "Increase your speed in 5");
    EXPECT_NEAR(world.time().time - startedAt, 2.0, 0.05);
    ASSERT_TRUE(runUntil([&] { return ended(); }, 11.0f));
    EXPECT_NEAR(world.time().time - startedAt, 12.0, 0.05);
    EXPECT_EQ(panel(), std::vector<std::string>({"Failed!", "", "", "", "", "", "", ""}));
    EXPECT_EQ(mission->title->color, Color::red());
    EXPECT_EQ(mission->Cheater, 1);
    expectResultStays(panel(), 0);
    EXPECT_EQ(xpPaid(), 0.0f);
}

// The trip computer's figure is held at the worked example's while the clock runs out.
TEST_F(CityMissionsTest, TripComputerMissionsPayForTheFigureAtTheEndOfTwoMinutes) {
    struct Case {
        int city, car;
        const char* key;
        float figure;
        std::vector<std::string> lines;
        int paid;
        float xp;
    };
    const Case cases[] = {
        {3,
         0,
         "CarCurrentCons",
         25.0f,
         {"Finished!", "Time: 2:00", "XP: 2", "Coins: 250c", "Consumption x1.3", "Car x1.1", "",
          "TOTAL: 344c + 2xp"},
         344,
         2.0f},
        {4,
         5,
         "CurrentAverageSpeed",
         90.0f,
         {"Finished!", "Time: 2:00", "XP: 4", "Coins: 429c", "Speed x1.2", "Car x1.6", "",
          "TOTAL: 810c + 4xp"},
         810,
         4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        start(c.city, c.car);
        holdGas();
        run(4.0f);
        releaseGas();
        ASSERT_GT(kph(), 10.0f);
        world.scene().findComponent<SimpleDisplayTach>()->setEnabled(false);
        world.keys().setFloat(c.key, c.figure);
        mission->timer = 118.0f;
        ASSERT_TRUE(runUntil([&] { return ended(); }, 3.0f));
        EXPECT_GE(mission->timer, 120.0f);
        EXPECT_EQ(panel(), c.lines);
        EXPECT_EQ(coinsPaid(), c.paid);
        EXPECT_EQ(xpPaid(), c.xp);
        expectResultStays(c.lines, c.paid);
    }
}

TEST_F(CityMissionsTest, LightningFastEndsAfterTwoMinutes) {
    start(4, 0, 0.0f);
    ASSERT_FALSE(runUntil([&] { return ended(); }, 119.9f));
    ASSERT_TRUE(runUntil([&] { return ended(); }, 0.2f));
    EXPECT_GE(mission->timer, 120.0f);
    EXPECT_LT(mission->timer, 120.03f);
    EXPECT_EQ(text(mission->title), "Finished!");
    EXPECT_NEAR(world.time().time - startedAt, 120.0, 0.05);
    // The car settled on its springs at the start and never moved: its last published speed
    // stays in "CarSpeed", but standing is no speed to be paid for (the settling is a few cm).
    EXPECT_LT(world.keys().getFloat("CurrentAverageSpeed"), 0.05f);
    EXPECT_EQ(text(mission->Total), "TOTAL: 0c + 0xp");
    EXPECT_EQ(coinsPaid(), 0);
}

TEST_F(CityMissionsTest, FreeRoamNeverEnds) {
    start(0);
    holdGas();
    run(5.0f);
    releaseGas();
    run(300.0f);
    EXPECT_FALSE(ended());
    EXPECT_FALSE(resultPanel().getBool("on"));
    EXPECT_EQ(coinsPaid(), 0);
    for (GameObject* place : mission->Find) EXPECT_FALSE(place->activeSelf()) << "no balls";
    EXPECT_EQ(text(mission->PenaltyTot), "");
}

}  // namespace
