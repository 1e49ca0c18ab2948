/*
 * Plays short scenarios against buttons on a canvas and checks which calls the buttons receive.
 * play() parses the text, runs it through a headless loop and returns the runner's status; took()
 * then gives the recorded calls, and lastError() the message of a run that stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/app/HeadlessLoop.h"
#include "engine/core/script/ScenarioParser.h"
#include "engine/core/script/ScenarioRunner.h"
#include "engine/core/script/StandardScenarioCommands.h"
#include "unit/ui/UiFixture.h"

namespace {

using namespace uitest;

// Buttons on a plain canvas, pressed by scenarios: what the buttons hear is what a finger
// on the screen makes them hear.
class ScenarioFingersTest : public UiFixture {
  protected:
    int play(const std::string& text) {
        ScenarioCommands commands = standardScenarioCommands();
        ScenarioParse parse = ScenarioParser(commands, {}).parse(text, "s.txt");
        EXPECT_TRUE(parse.ok()) << parse.errors.front();
        HeadlessLoop loop(world);
        return ScenarioRunner(world, loop).run(parse.scenario);
    }
    // Searches from the newest line back, because a test may play several scenarios into the same
    // log and older errors stay in it. Returns an empty text when no error was logged.
    std::string lastError() {
        for (auto it = world.log().lines().rbegin(); it != world.log().lines().rend(); ++it)
            if (it->level == LogLevel::Error) return it->text;
        return "";
    }
};

TEST_F(ScenarioFingersTest, ATapClicksAndAHoldPressesForItsTime) {
    Button& go = button("Go", {100, 100}, {80, 40});
    long pressedAt = 0, releasedAt = 0;
    go.onPress.push_back([&] { pressedAt = world.time().frameCount; });
    go.onRelease.push_back([&] { releasedAt = world.time().frameCount; });
    EXPECT_EQ(play("tap canvas/Go\n"), ScenarioRunner::kPassed) << lastError();
    EXPECT_EQ(took(), (Calls{"Go:press", "Go:release", "Go:click"}));
    EXPECT_EQ(play("hold canvas/Go 0.5\n"), ScenarioRunner::kPassed) << lastError();
    // The list holds just the hold's calls, so took() has to drop what it handed over before.
    EXPECT_EQ(took(), (Calls{"Go:press", "Go:release", "Go:click"}));
    // Both handlers ran for the tap too, but the hold overwrote their frame numbers. 0.5 / 0.02 is
    // 25 frames, and the lift adds one.
    EXPECT_EQ(releasedAt - pressedAt, 26) << "half a second of 0.02 s frames, then the lift";
}

TEST_F(ScenarioFingersTest, TwoFingersHoldTwoButtonsAtOnce) {
    button("Gas", {100, 100}, {80, 40});
    button("Brake", {300, 100}, {80, 40});
    EXPECT_EQ(play("press canvas/Gas\npress canvas/Brake\nrelease canvas/Gas\n"),
              ScenarioRunner::kPassed)
        << lastError();
    // Brake is still held when the script ends, so no release is expected for it.
    EXPECT_EQ(took(), (Calls{"Gas:press", "Brake:press", "Gas:release", "Gas:click"}));
}

TEST_F(ScenarioFingersTest, AWidgetNoFingerCouldPressStopsTheRun) {
    button("Locked", {100, 100}, {80, 40}).setInteractable(false);
    button("Away", {1400, 100}, {80, 40});
    button("Under", {500, 100}, {80, 40});
    button("Over", {480, 90}, {120, 60});
    // The finger aims at a widget's middle: Away's is 1400 + 80 / 2 = 1440 across. Under's middle
    // (540, 120) lies inside Over, which spans 480 to 600 by 90 to 150.
    const std::pair<const char*, const char*> cases[] = {
        {"press canvas/Locked", "s.txt:1: canvas/Locked did not take the finger"},
        {"press canvas/Away", "s.txt:1: canvas/Away is off the screen, its middle at (1440, 120)"},
        {"tap canvas/Under", "s.txt:1: canvas/Under is covered by canvas/Over at (540, 120)"},
    };
    for (const auto& [line, says] : cases) {
        EXPECT_EQ(play(std::string(line) + "\n"), ScenarioRunner::kFailed) << line;
        EXPECT_EQ(lastError().rfind(says, 0), 0u) << lastError();
    }
    EXPECT_TRUE(took().empty()) << "no button heard a thing";
}

}  // namespace
