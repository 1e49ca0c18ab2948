/*
 * Plays whole scenarios against the test drive and checks the outcome through the returned status,
 * the log, the stored keys and the car's position. The fixture prepares a world, and play() parses
 * a script and runs it on a headless loop or on a loop handed in. Tests that compare drives or
 * failures build a fresh world for each run, so that keys, log and scene do not carry over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/app/HeadlessLoop.h"
#include "engine/core/script/ScenarioParser.h"
#include "engine/core/script/ScenarioRunner.h"
#include "engine/core/script/StandardScenarioCommands.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/physics/PhysicsWorld.h"
#include "scenes/levels/TestDrive.h"

using namespace engine;

namespace {

// Ends in a slash, so that a button's name can be appended directly.
constexpr const char* kGear = "DrivingControls/GearSelector/";
constexpr const char* kGas = "DrivingControls/GasPedal";

// A loop that runs headless frames, records the speeds asked for and closes after a while.
class RecordingLoop : public FrameLoop {
  public:
    // A negative count means the loop does not close by itself; 10 allows ten frames, after which
    // nextFrame() returns false.
    explicit RecordingLoop(World& world, long framesUntilClosed = -1)
        : world_(world), framesLeft_(framesUntilClosed) {}
    bool nextFrame() override {
        // Zero is tested before the count goes down, so a positive count gives exactly that many
        // frames and a negative one is left untouched.
        if (framesLeft_ == 0) return false;
        if (framesLeft_ > 0) --framesLeft_;
        // A fixed step keeps the run independent of real time.
        world_.frame(Time::kFixedStep);
        return true;
    }
    void setSpeed(double timesRealTime) override { speeds.push_back(timesRealTime); }
    bool hasWindow() const override { return false; }
    bool screenshot(const std::string&) override { return false; }

    std::vector<double> speeds;

  private:
    World& world_;
    long framesLeft_;
};

// The test drive as the game sets it up, played by scenarios through the headless loop.
class ScenarioRunnerTest : public ::testing::Test {
  protected:
    ScenarioRunnerTest() { setUp(world); }
    // Static, so that tests can prepare worlds of their own besides the fixture's. It registers
    // the test drive but loads no scene; a script has to do that with its scene command.
    static void setUp(World& w) {
        w.log().setEcho(false);
        PhysicsWorld::install(w);
        UiEvents::install(w);
        registerTestDrive(w);
    }

    // A null loop selects the headless one. The return value is the runner's status, which the
    // caller has to check, while a script that does not parse is reported here.
    static int play(World& w, const std::string& text, FrameLoop* loop = nullptr) {
        ScenarioCommands commands = standardScenarioCommands();
        ScenarioParse parse = ScenarioParser(commands, {}).parse(text, "s.txt");
        EXPECT_TRUE(parse.ok()) << parse.errors.front();
        HeadlessLoop headless(w);
        return ScenarioRunner(w, loop ? *loop : headless).run(parse.scenario);
    }
    int play(const std::string& text, FrameLoop* loop = nullptr) { return play(world, text, loop); }

    // Every line the log holds, one after another.
    std::string logged() {
        std::string text;
        for (const LogLine& line : world.log().lines()) text += line.text + "\n";
        return text;
    }
    // The test drive must be loaded first, since the tagged object is used without a null check.
    static Vec3 carPosition(World& w) {
        return w.scene().findWithTag("Player")->transform().position();
    }

    World world;
};

TEST_F(ScenarioRunnerTest, APassingScenarioDrivesTheCarThroughItsControls) {
    // The steps lean on their order: drive is selected before the gas is held, and the brake
    // brings the car under 0.5 before reverse is tapped. The wait-until gives that 15 s of game
    // time before it fails.
    int status = play(std::string("set Car int 0\n"
                                  "scene test-drive\n"
                                  "tap ") +
                      kGear +
                      "GearD\n"
                      "expect Drive == 1\n"
                      "expect-text DrivingControls/GearReadout D1\n"
                      "hold DrivingControls/GasPedal 3\n"
                      "expect CarSpeed > 5\n"
                      "key Space down\n"
                      "wait 0.2\n"
                      "expect HandB == 1\n"
                      "key Space up\n"
                      "press DrivingControls/BrakePedal\n"
                      "wait-until CarSpeed < 0.5 15\n"
                      "release DrivingControls/BrakePedal\n"
                      "tap " +
                      kGear +
                      "GearR\n"
                      "set Player string \"Ann Lee\"\n"
                      "expect Player == \"Ann Lee\"\n");
    EXPECT_EQ(status, ScenarioRunner::kPassed) << logged();
    EXPECT_EQ(world.scene().name(), kTestDriveScene);
    EXPECT_EQ(world.keys().getInt("Drive"), 0) << "reverse, from the last tap";
    EXPECT_EQ(world.keys().getInt("HandB"), 0) << "the handbrake key was let go";
    // The script has 17 lines. The 5 expectations are four expect lines and one expect-text;
    // wait-until is not counted among them.
    EXPECT_NE(logged().find("s.txt: passed, 17 lines, 5 expectations met"), std::string::npos)
        << logged();
}

struct Stop {
    const char* script;
    const char* says;  // after "s.txt:LINE: "
    int line;
};

TEST_F(ScenarioRunnerTest, TheFirstStepThatFailsStopsTheRunAtItsLine) {
    const Stop cases[] = {
        {"press DrivingControls/GasPedl",
         "DrivingControls has no object \"GasPedl\" (did you mean \"GasPedal\"?)", 3},
        {"press DrivingControl/GasPedal",
         "the scene \"test-drive\" has no object \"DrivingControl\" (did you mean "
         "\"DrivingControls\"?)",
         3},
        {"tap DrivingControls/GearSelector/Turbo",
         "DrivingControls/GearSelector has no object \"Turbo\" (it has GearD, GearR, GearN, GearS, "
         "Cruise)",
         3},
        {"expect CarSpeed > 50", "expected CarSpeed > 50, but CarSpeed is ", 3},
        {"expect Cions == 0", "expected Cions == 0, but Cions is not set", 3},
        {"wait-until CarSpeed > 50 1",
         "CarSpeed > 50 did not come true within 1 s of game time: CarSpeed is ", 3},
        {"expect-text DrivingControls/GearReadout R",
         "DrivingControls/GearReadout shows \"D1\", not \"R\"", 3},
        {"expect-text DrivingControls/GasPedal R", "DrivingControls/GasPedal shows no text", 3},
        {"press DrivingControls/SteeringSet1/SteeringWheel",
         "DrivingControls/SteeringSet1/SteeringWheel is hidden", 3},
        {"press DrivingControls/GearReadout",
         "DrivingControls/GearReadout is covered by CameraTouchCanvas/CameraTouchArea at", 3},
        {"release DrivingControls/GasPedal",
         "DrivingControls/GasPedal is not pressed: press it first", 3},
        {"press DrivingControls/GasPedal\npress DrivingControls/GasPedal",
         "DrivingControls/GasPedal is already pressed", 4},
        {"scene nowhere", "there is no scene \"nowhere\" (by name or number)", 3},
    };
    for (const Stop& c : cases) {
        // A new world for each case keeps an error or a key left by one from satisfying the checks
        // of the next.
        World w;
        setUp(w);
        std::string script =
            std::string("set Before int 1\nscene test-drive\n") + c.script + "\nset After int 1\n";
        EXPECT_EQ(play(w, script), ScenarioRunner::kFailed) << c.script;
        std::string expected = "s.txt:" + std::to_string(c.line) + ": " + c.says;
        bool found = false;
        // Compares just the start of the line, because some messages go on with values that vary,
        // such as the speed reached.
        for (const LogLine& line : w.log().lines())
            found |= line.level == LogLevel::Error && line.text.rfind(expected, 0) == 0;
        EXPECT_TRUE(found) << "wanted: " << expected << "\nin:\n"
                           << (w.log().lines().empty() ? "" : w.log().lines().back().text);
        // The step before the failure must have taken effect, which shows that the script ran up
        // to that point.
        EXPECT_EQ(w.keys().getInt("Before"), 1);
        EXPECT_FALSE(w.keys().hasKey("After")) << "nothing after the failure runs: " << c.script;
    }
}

// The stick is the one a player with a controller steers with: held right the car turns one
// way, held left the other.
TEST_F(ScenarioRunnerTest, SteeringTurnsTheCarEachWay) {
    auto sideways = [](float steer) {
        World w;
        setUp(w);
        // Two seconds of gas come first so that the car is moving when the stick is set; the
        // sideways position is read two seconds later.
        std::string script = std::string("scene test-drive\ntap ") + kGear + "GearD\npress " +
                             kGas + "\nwait 2\nsteer " + std::to_string(steer) + "\nwait 2\n";
        EXPECT_EQ(play(w, script), ScenarioRunner::kPassed);
        return carPosition(w).x;
    };
    float straight = sideways(0.0f), right = sideways(1.0f), left = sideways(-1.0f);
    EXPECT_GT(std::abs(right - straight), 1.0f);
    EXPECT_GT(std::abs(left - straight), 1.0f);
    // Offsets on opposite sides have opposite signs, so their product is negative: 3 and -3 give
    // -9.
    EXPECT_LT((right - straight) * (left - straight), 0.0f) << "opposite sides of the line";
}

TEST_F(ScenarioRunnerTest, TheSameScenarioGivesTheSameDriveEveryTime) {
    const std::string script = std::string("scene test-drive\npress ") + kGas +
                               "\nsteer 0.4\nwait 3\nrelease " + kGas +
                               "\nkey DownArrow down\nwait 1\n";
    auto drive = [&] {
        World w;
        setUp(w);
        EXPECT_EQ(play(w, script), ScenarioRunner::kPassed);
        Vec3 p = carPosition(w);
        return std::vector<float>{p.x, p.y, p.z, w.keys().getFloat("CarSpeed")};
    };
    // The floats are compared exactly, with no tolerance, so the slightest difference between the
    // two worlds fails the test.
    EXPECT_EQ(drive(), drive());
}

// Waits count game time: at half speed a second of it takes a hundred 0.02 s frames.
TEST_F(ScenarioRunnerTest, WaitsCountGameTime) {
    world.time().timeScale = 0.5f;
    long before = world.time().frameCount;
    EXPECT_EQ(play("wait 1\n"), ScenarioRunner::kPassed) << logged();
    // A 0.02 s frame at scale 0.5 adds 0.01 s of game time, and 1 / 0.01 is 100 frames.
    EXPECT_EQ(world.time().frameCount - before, 100);
    world.time().timeScale = 1.0f;
    before = world.time().frameCount;
    EXPECT_EQ(play("wait 1\nwait 0\n"), ScenarioRunner::kPassed);
    // At full speed the one-second wait takes 1 / 0.02 = 50 frames, so wait 0 must add none.
    EXPECT_EQ(world.time().frameCount - before, 50);
}

// A seed gives the draws after it, whatever was drawn before: the same seed, the same draws.
TEST_F(ScenarioRunnerTest, ASeedStartsTheDrawsAgain) {
    // Takes five numbers from the world's own generator and so moves it on. Seeding again has to
    // undo that for the second list to equal the first.
    auto draws = [&] {
        std::vector<int> out;
        for (int i = 0; i < 5; ++i) out.push_back(world.random().range(0, 1000));
        return out;
    };
    ASSERT_EQ(play("seed 28\n"), ScenarioRunner::kPassed) << logged();
    const std::vector<int> first = draws();
    ASSERT_EQ(play("seed 28\n"), ScenarioRunner::kPassed);
    EXPECT_EQ(draws(), first);
    ASSERT_EQ(play("seed 52\n"), ScenarioRunner::kPassed);
    EXPECT_NE(draws(), first);
}

TEST_F(ScenarioRunnerTest, AWaitWhileTimeIsFrozenStopsInsteadOfHanging) {
    // Frames still run at scale 0 but add no game time, so the wait could not end by itself; the
    // runner gives up after 500 such frames.
    world.time().timeScale = 0.0f;
    EXPECT_EQ(play("wait 1\n"), ScenarioRunner::kFailed);
    EXPECT_NE(logged().find("s.txt:1: game time has stood still for 500 frames"), std::string::npos)
        << logged();
}

TEST_F(ScenarioRunnerTest, AGameClosedBeforeTheEndFails) {
    RecordingLoop loop(world, 10);
    EXPECT_EQ(play("wait 0.1\nwait 1\n", &loop), ScenarioRunner::kFailed);
    EXPECT_NE(logged().find("s.txt:2: the game was closed before the scenario ended"),
              std::string::npos)
        << logged();
}

TEST_F(ScenarioRunnerTest, SpeedGoesToTheLoop) {
    RecordingLoop loop(world);
    EXPECT_EQ(play("speed 20\nspeed 0.5\nspeed max\n", &loop), ScenarioRunner::kPassed);
    // The speeds arrive in script order, and max is passed on as 0.
    EXPECT_EQ(loop.speeds, (std::vector<double>{20.0, 0.5, 0.0}));
}

}  // namespace
