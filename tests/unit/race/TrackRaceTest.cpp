#include <string>
#include <vector>

#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/input/KeyCode.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/InputField.h"
#include "engine/core/ui/Text.h"
#include "instruments/MapFollow.h"
#include "missions/CityRewards.h"
#include "missions/LevelCityScript.h"
#include "missions/RaceCheckPoint.h"
#include "missions/RaceController.h"
#include "scenes/levels/CityLevel.h"
#include "scenes/tuning/CircuitLayout.h"
#include "unit/race/CircuitFixture.h"
#include "vehicle/CarController.h"
#include "vehicle/CircuitDriver.h"
#include "vehicle/DriverSeat.h"
#include "vehicle/WaypointCircuit.h"

using namespace engine;

namespace {

// The track race in the city, played through its laps panel with a finger and the keyboard.
class TrackRaceTest : public CircuitFixture {
  protected:
    TrackRaceTest() { registerCity(world); }

    void startRace(int car = 0, int opponentCar = 2) {
        world.keys().setInt("CityTrack", 2);
        world.keys().setInt("City", 0);
        world.keys().setInt("Car", car);
        world.keys().setInt("OpCar", opponentCar);
        load(kCityScene, 0.0f);
        step();  // the level has started (and frozen itself for the laps)
        mission = world.scene().findComponent<LevelCityScript>();
        opponents = world.scene().findAllWithTag("AIcar");
        circuit = world.scene().findComponent<WaypointCircuit>();
        coinsBefore = world.keys().getInt("Coins");
        xpBefore = world.keys().getFloat("XP");
    }
    // Types into the laps entry (after clearing it) and presses RACE.
    void enterLaps(const std::string& text) {
        tap("LapsInput");
        for (int i = 0; i < 6; ++i) {
            feed->keyDown(KeyCode::Backspace);
            step();
            feed->keyUp(KeyCode::Backspace);
            step();
        }
        if (!text.empty()) feed->text(text);
        step();
        tap("Race");
    }
    bool panelShown() { return mission->RaceStart->activeSelf(); }
    std::string message() { return mission->PenaltyText->text; }
    // The player's car driven round by the computer driver, from its seat.
    void autopilot() {
        auto& driver = car->addComponent<CircuitDriver>();
        driver.circuit = world.scene().findComponent<WaypointCircuit>();
        driver.seatsItself = false;
        driver.waitForRaceStart = false;
        car->getComponent<DriverSeat>()->setDriver(&driver);
    }

    LevelCityScript* mission = nullptr;
    std::int32_t coinsBefore = 0;
    float xpBefore = 0.0f;
};

TEST_F(TrackRaceTest, TheRaceWaitsFrozenOnTheGridForItsLaps) {
    startRace();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(volume(), 0.0f);
    const Vec3 at = car->transform().position();
    EXPECT_NEAR(at.x, circuitlayout::kStart.x, 0.05f);
    EXPECT_NEAR(at.z, circuitlayout::kStart.z, 0.05f);
    EXPECT_EQ(LevelCityScript::kTrackStart, circuitlayout::kStart) << "at the back of the grid";
    ASSERT_EQ(opponents.size(), 3u);
    EXPECT_EQ(opponents[0]->getComponent<CarController>()->CurrentCar, 2) << "the stage's";
    for (GameObject* o : opponents) EXPECT_FALSE(o->getComponent<CircuitDriver>()->enabled());
    run(2.0f);
    EXPECT_EQ(distance(car->transform().position(), at), 0.0f);
    const Vec3 map = object("MapRig").transform().position();
    EXPECT_LT(distance(Vec3{map.x, 0, map.z}, Vec3{at.x, 0, at.z}), 1.0f)
        << "the map shows the grid";
}

// A pause while the race waits for its laps gives back the frozen time it found: the race's
// clock and the countdown wait for the laps as before.
TEST_F(TrackRaceTest, APauseDuringTheLapsEntryResumesIntoTheFrozenGrid) {
    startRace();
    const float clock = mission->timer;
    tap("PauseButton");
    run(0.5f);
    tap("Resume");
    run(2.0f);
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(volume(), 0.0f);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(mission->timer, clock) << "the race's clock has not started";
    EXPECT_EQ(message(), "") << "nor the countdown";
    enterLaps("2");
    run(1.5f);
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(message(), "3");
}

// Anything but a whole number from 1 to 99 is refused: the panel stays, time stays frozen,
// the laps stay as they were, and the panel says why.
TEST_F(TrackRaceTest, ALapsEntryThatIsNotAWholeNumberFromOneToNinetyNineIsRefused) {
    startRace();
    for (const char* entry : {"0", "-1", "100", "abc", "2.5", "+3", " 3", "1e1"}) {
        SCOPED_TRACE(entry);
        enterLaps(entry);
        EXPECT_TRUE(panelShown());
        EXPECT_EQ(timeScale(), 0.0f);
        EXPECT_EQ(mission->Laps, 1);
        EXPECT_EQ(mission->LapsMessage->text, "Enter a whole number of laps from 1 to 99");
        EXPECT_EQ(world.keys().getInt("RaceStart"), 0);
    }
    enterLaps("99");
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(mission->Laps, 99);
    EXPECT_EQ(mission->XPstart, 990);
    EXPECT_EQ(mission->moneyStart, 69300);
    EXPECT_EQ(mission->timeRew, 17820);
    EXPECT_EQ(timeScale(), 1.0f);
}

TEST_F(TrackRaceTest, AnEmptyEntryRacesOneLap) {
    startRace();
    enterLaps("");
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(mission->Laps, 1);
    EXPECT_EQ(mission->XPstart, 10);
    EXPECT_EQ(mission->moneyStart, 700);
    EXPECT_EQ(mission->timeRew, 180);
}

// 3, 2, 1 a second apart with a beep each and the brake held, 1 a second longer, then GO!:
// the brake goes, "RaceStart" is 1 and the opponents, still until then, are off the frame after.
TEST_F(TrackRaceTest, TheCountdownHoldsEveryoneUntilGoAndReleasesTheOpponentsTheFrameAfter) {
    startRace();
    std::vector<Vec3> grid;
    for (GameObject* o : opponents) grid.push_back(o->transform().position());
    enterLaps("3");
    struct Step {
        float at;
        const char* text;
        int beeps;
    };
    float elapsed = 0.0f;
    for (Step s : {Step{0.5f, "", 0}, Step{1.5f, "3", 1}, Step{2.5f, "2", 2}, Step{3.5f, "1", 3},
                   Step{4.5f, "1", 3}}) {
        SCOPED_TRACE(s.at);
        run(s.at - elapsed);
        elapsed = s.at;
        EXPECT_EQ(message(), s.text);
        EXPECT_EQ(mission->countD->playCount(), s.beeps);
        if (s.beeps > 0) {
            EXPECT_EQ(world.keys().getInt("Brk"), 1);
        }
        EXPECT_EQ(world.keys().getInt("RaceStart"), 0);
    }
    for (size_t i = 0; i < opponents.size(); ++i)
        EXPECT_LT(distance(opponents[i]->transform().position(), grid[i]), 0.1f) << i;
    ASSERT_TRUE(runUntil([&] { return world.keys().getInt("RaceStart") == 1; }, 1.0f));
    EXPECT_EQ(message(), "GO!");
    EXPECT_EQ(mission->startR->playCount(), 1);
    EXPECT_FALSE(world.keys().hasKey("Brk")) << "the player's brake is let go";
    RaceController& controller = *world.scene().findComponent<RaceController>();
    EXPECT_FALSE(controller.RaceStarted);
    step();
    EXPECT_TRUE(controller.RaceStarted) << "released the frame after GO";
    for (GameObject* o : opponents) EXPECT_TRUE(o->getComponent<CircuitDriver>()->enabled());
    run(3.0f);
    for (size_t i = 0; i < opponents.size(); ++i)
        EXPECT_GT(distance(opponents[i]->transform().position(), grid[i]), 10.0f) << i;
    EXPECT_EQ(mission->PenaltyTot->text, "0/3");
    EXPECT_EQ(world.scene().findComponent<MapFollow>()->Opponent, opponents[0])
        << "the map follows the first opponent";
}

// The city's circuit with the city round it, from the countdown on: the same pack of the first
// three cars of the catalogue laps as on the bare circuit.
TEST_F(TrackRaceTest, AfterGoTheOpponentsLapTheCitysCircuitInAPackOnTheAsphalt) {
    startRace(0, 0);
    enterLaps("3");
    ASSERT_TRUE(runUntil([&] { return world.keys().getInt("RaceStart") == 1; }, 6.0f));
    expectThePackLapsTwice();
    EXPECT_EQ(world.keys().getInt("TrackLap"), 0) << "the player, on the grid, laps nothing";
    EXPECT_EQ(timeScale(), 1.0f) << "the race goes on";
}

// A lap counts only when every checkpoint has been passed in order: 1, 3, 2, 3 counts 1, 2 and
// the second 3, which completes the lap.
TEST_F(TrackRaceTest, CheckpointsCountTheLapsInTheirOrderOnly) {
    startRace();
    enterLaps("5");
    run(6.0f);
    std::vector<RaceCheckPoint*> points(circuitlayout::kCheckpoints + 1, nullptr);
    for (int n = 1; n <= circuitlayout::kCheckpoints; ++n)
        points[n] =
            world.scene().find("CheckPoint" + std::to_string(n))->getComponent<RaceCheckPoint>();
    auto pass = [&](int n) {
        const Transform& t = points[n]->transform();
        body->teleport(t.position() - Vec3{0, 1.5f, 0} - t.forward() * 4.0f, t.rotation());
        body->setVelocity(t.forward() * 10.0f);
        run(1.0f);
    };
    for (int n : {1, 3, 2, 3}) pass(n);
    EXPECT_EQ(world.keys().getInt("Chackpoint"), 3);
    EXPECT_EQ(world.keys().getInt("TrackLap"), 0);
    for (int n : {4, 5, 6}) pass(n);
    EXPECT_EQ(world.keys().getInt("TrackLap"), 1);
    EXPECT_EQ(world.keys().getInt("Chackpoint"), 0);
    pass(6);
    pass(2);
    EXPECT_EQ(world.keys().getInt("TrackLap"), 1) << "nothing out of order";
    EXPECT_EQ(world.keys().getInt("Chackpoint"), 0);
}

// Three laps driven round the circuit through every checkpoint: the race ends at the third,
// the result is the track's and is paid once.
TEST_F(TrackRaceTest, AThreeLapRaceEndsAtTheThirdLapWithTheTracksResult) {
    startRace(2, 0);
    enterLaps("3");
    autopilot();
    std::vector<int> lapsSeen;
    ASSERT_TRUE(runUntil(
        [&] {
            const int lap = world.keys().getInt("TrackLap");
            if (lapsSeen.empty() || lapsSeen.back() != lap) lapsSeen.push_back(lap);
            return timeScale() == 0.0f;
        },
        200.0f));
    EXPECT_EQ(lapsSeen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(mission->stopT, 1);
    EXPECT_TRUE(mission->menuAnim->getBool("on"));
    const cityrewards::Result expected =
        cityrewards::trackRace({30, 2100, 540}, mission->timer, 3, 2);
    EXPECT_EQ(mission->title->text, "Finished!");
    EXPECT_EQ(mission->Linfo[0]->text, cityrewards::shortTime(mission->timer));
    EXPECT_EQ(mission->Total->text, expected.totalLine());
    EXPECT_EQ(world.keys().getInt("Coins"), coinsBefore + expected.credited());
    EXPECT_FLOAT_EQ(world.keys().getFloat("XP"), xpBefore + static_cast<float>(expected.XP));
    EXPECT_GT(mission->timer, 5.0f + 3 * 20.0f) << "the countdown and three laps";
    mission->calculateEnd();
    EXPECT_EQ(world.keys().getInt("Coins"), coinsBefore + expected.credited()) << "paid once";
}

TEST(TrackResultTest, TheTrackPaysByTimeLapsAndCar) {
    struct Case {
        int laps;
        float timer;
        int car, xp, coins;
        const char *fast, *carLine, *time, *total;
    };
    const Case cases[] = {
        {3, 300.0f, 2, 2, 140, "Fast x1.2", "Car x1.3", "Time: 5:00", "TOTAL: 215c + 2xp"},
        {1, 100.0f, 0, 1, 70, "Fast x1.2", "Car x1.1", "Time: 1:40", "TOTAL: 91c + 1xp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.laps);
        const cityrewards::Base base{10 * c.laps, 700 * c.laps, 180 * c.laps};
        const cityrewards::Result r = cityrewards::trackRace(base, c.timer, c.laps, c.car);
        EXPECT_EQ(r.title, "Finished!");
        EXPECT_EQ(r.left[0], c.time);
        EXPECT_EQ(r.XP, c.xp);
        EXPECT_EQ(r.money, c.coins);
        EXPECT_NEAR(r.fastBonus, 1.18f, 1e-5f);
        EXPECT_EQ(r.right[0], c.fast);
        EXPECT_EQ(r.right[1], c.carLine);
        EXPECT_EQ(r.right[2], "");
        EXPECT_EQ(r.totalLine(), c.total);
    }
}

}  // namespace
