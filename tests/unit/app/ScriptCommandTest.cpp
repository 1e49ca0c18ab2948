/*
 * Runs the built program through the shell and judges it from outside, by its exit status and what
 * it prints. Each test writes its scenario files into a temporary folder, calls run, then reads
 * out() or err(). In these tests status 0 means success, 1 a run that was stopped or could not
 * start on its script or stage, and 2 options that contradict each other.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "unit/store/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// `redline --script` as a tester runs it, headless, with scenarios written into a folder.
class ScriptCommandTest : public ::testing::Test {
  protected:
    // The exit status; what it printed is in out() and err().
    int run(const std::string& args, const std::string& environment = "") {
        // The display is unset and sound goes to a null driver, so the tests need neither screen
        // nor sound card. Extra assignments in environment come before the command, where env
        // picks them up. The redirections overwrite both files, so out() and err() tell of the
        // latest run alone. File names are put in single quotes and must not contain one.
        std::string command = "env -u DISPLAY ALSOFT_DRIVERS=null " + environment + " " +
                              REDLINE_COMMAND + " " + args + " >'" + file("out") + "' 2>'" +
                              file("err") + "'";
        int status = std::system(command.c_str());
        // A command ended by a signal has no exit status; -1 equals none of the expected ones.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Returns the full path, because the program's messages begin with the path it was given.
    std::string scenario(const std::string& name, const std::string& text) {
        writeBytes(folder.path() / name, text);
        return file(name);
    }
    std::string file(const std::string& name) const { return (folder.path() / name).string(); }
    std::string out() const { return readBytes(folder.path() / "out"); }
    std::string err() const { return readBytes(folder.path() / "err"); }

    TempFolder folder;
};

struct Stop {
    const char* name;
    const char* text;
    const char* says;  // after "FILE:LINE: "
    int line;
};

TEST_F(ScriptCommandTest, ATypoAFailedExpectationOrAnUnknownCommandExitsOneAtItsLine) {
    // The expected texts may break off early, as after "CarSpeed is ", where the measured value
    // would follow.
    const Stop cases[] = {
        {"typo.txt", "scene test-drive\nwait 0.5\npress DrivingControls/GasPedl\nwait 1\n",
         "DrivingControls has no object \"GasPedl\" (did you mean \"GasPedal\"?)", 3},
        {"fails.txt", "scene test-drive\n# the car stands still\nexpect CarSpeed > 50\nwait 1\n",
         "expected CarSpeed > 50, but CarSpeed is ", 3},
        {"unknown.txt", "scene test-drive\nwait 1\nwait 2\nbrake hard\n",
         "unknown command \"brake\"", 4},
        {"bad-number.txt", "scene test-drive\nwait two\n", "SECONDS must be a number, not \"two\"",
         2},
    };
    for (const Stop& c : cases) {
        std::string path = scenario(c.name, c.text);
        EXPECT_EQ(run("--headless --data-dir '" + file("data") + "' --script '" + path + "'"), 1)
            << c.name;
        // For typo.txt this gives the path, then ":3: DrivingControls has no object" and the rest,
        // a form that points straight to the line.
        std::string expected = path + ":" + std::to_string(c.line) + ": " + c.says;
        EXPECT_NE(err().find(expected), std::string::npos) << "wanted " << expected << "\n"
                                                           << err();
    }
}

TEST_F(ScriptCommandTest, TheExampleScenariosPass) {
    for (const char* name :
         {"test-drive-pedals.txt", "test-drive-cruise.txt", "drag-race.txt",
          "drag-race-false-start.txt", "main-menu-stage.txt", "first-stage-tutorial.txt"}) {
        // These scenarios are read from the source tree, so a change to the game that breaks one
        // of them fails here.
        std::string path = std::string(REDLINE_SOURCE_DIR) + "/scenarios/" + name;
        EXPECT_EQ(run("--headless --script '" + path + "'"), 0) << name << "\n" << err();
        EXPECT_NE(err().find(path + ": passed"), std::string::npos) << err();
    }
}

// A scenario writes keys as it likes: the player's own save is left alone unless --data-dir
// names the folder to play on.
TEST_F(ScriptCommandTest, AScenarioPlaysOnAFreshSaveUnlessToldWhere) {
    std::string player = file("player");
    std::string set = scenario("set.txt", "set Coins int 5\nwait 0.2\n");
    // The variable names a folder that does not exist yet, so even creating it would show up in
    // the next check.
    EXPECT_EQ(run("--headless --script '" + set + "'", "REDLINE_DATA_DIR='" + player + "'"), 0)
        << err();
    EXPECT_FALSE(fs::exists(player)) << "the player's data folder was not touched";

    std::string chosen = "--data-dir '" + file("chosen") + "'";
    // Two runs share the chosen folder: the first stores Coins, the second finds them. The last
    // run has no --data-dir and must fail, which shows that the first run's coins were not kept
    // either.
    EXPECT_EQ(run("--headless " + chosen + " --script '" + set + "'"), 0) << err();
    std::string check = scenario("check.txt", "expect Coins == 5\n");
    EXPECT_EQ(run("--headless " + chosen + " --script '" + check + "'"), 0)
        << "the named save kept the key\n"
        << err();
    EXPECT_EQ(run("--headless --script '" + check + "'"), 1) << "a fresh save has no coins";
}

TEST_F(ScriptCommandTest, TheCommandLineSaysHowScenariosWork) {
    EXPECT_EQ(run("--help"), 0);
    for (const char* text : {"--script FILE", "docs/scenarios.md",
                             "wait-until KEY OP VALUE TIMEOUT", "press PATH", "screenshot FILE"})
        EXPECT_NE(out().find(text), std::string::npos) << text;
    std::string script = scenario("s.txt", "wait 1\n");
    // Contradictory options give 2, while a script that is missing gives 1.
    EXPECT_EQ(run("--headless --frames 10 --script '" + script + "'"), 2);
    EXPECT_NE(err().find("leave out --frames and --screenshot"), std::string::npos) << err();
    EXPECT_EQ(run("--headless --script '" + file("none.txt") + "'"), 1);
    EXPECT_NE(err().find("none.txt: there is no such file"), std::string::npos) << err();
}

// --autopilot plays a stage from a fresh save to its result as a scenario would; a stage it
// does not know is a bad command line that names the stages it does.
TEST_F(ScriptCommandTest, TheAutopilotPlaysAStageByNameAndRefusesAnUnknownOne) {
    EXPECT_EQ(run("--headless --autopilot drag-race"), 0) << err();
    EXPECT_NE(err().find("autopilot drag-race: passed"), std::string::npos) << err();
    EXPECT_EQ(run("--headless --autopilot drag-rice"), 1);
    // The text ends after the second stage, so further ones may follow in the list.
    EXPECT_NE(err().find("no stage \"drag-rice\" for --autopilot: one of drag-race, free-roam"),
              std::string::npos)
        << err();
    // s.txt is not written in this test. The status is 2 and not the 1 of a missing script, so the
    // clash is reported ahead of the file.
    EXPECT_EQ(run("--headless --autopilot drag-race --script '" + file("s.txt") + "'"), 2);
    EXPECT_NE(err().find("give one of them"), std::string::npos) << err();
    EXPECT_EQ(run("--help"), 0);
    for (const char* text : {"--autopilot STAGE", "autopilot STAGE", "highest-point"})
        EXPECT_NE(out().find(text), std::string::npos) << text;
}

// A scenario that engages the autopilot in the wrong scene stops there; a stage name that
// does not exist is refused before the run.
TEST_F(ScriptCommandTest, AnAutopilotLineForAnotherSceneOrStageStopsAtItsLine) {
    const Stop cases[] = {
        {"wrong-scene.txt", "scene test-drive\nautopilot drag-race\nwait 1\n",
         "the autopilot plays drag-race in scene 2, but \"test-drive\" is running", 2},
        {"no-stage.txt", "scene 2\nwait 1\nautopilot moon-landing\n",
         "STAGE must be a stage, not \"moon-landing\"", 3},
    };
    for (const Stop& c : cases) {
        std::string path = scenario(c.name, c.text);
        EXPECT_EQ(run("--headless --script '" + path + "'"), 1) << c.name;
        std::string expected = path + ":" + std::to_string(c.line) + ": " + c.says;
        EXPECT_NE(err().find(expected), std::string::npos) << "wanted " << expected << "\n"
                                                           << err();
    }
}

}  // namespace
