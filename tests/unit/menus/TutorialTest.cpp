/*
 * Runs the level tutorial on a bare world with hand-made widgets and checks when it opens, how it
 * holds the game still and how it lets go. A test writes its keys first, then calls build() and
 * then runs frames, since the saved name and StageFirst decide what the tutorial shows. While a
 * page is up, time scale and volume are 0; the last press restores both and sets StageFirst.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioOutput.h"
#include "engine/core/ui/Text.h"
#include "menus/Tutorial.h"
#include "state/Keys.h"

namespace {

using engine::GameObject;

// A level's tutorial: its page object with title, text and button label.
class LevelTutorialTest : public ::testing::Test {
  protected:
    LevelTutorialTest() { world.log().setEcho(false); }

    // Wires the fields by hand before any frame runs. The widgets are children of the page, so
    // hiding the page hides them too.
    void build() {
        auto& scene = world.scene();
        GameObject& page = scene.createObject("TutorialPage");
        tutorial = &scene.createObject("Tutorial").addComponent<Tutorial>();
        tutorial->menu = Tutorial::kLevel;
        tutorial->menuBg = &page;
        tutorial->title = &scene.createObject("Title", &page).addComponent<engine::Text>();
        tutorial->textBody = &scene.createObject("Body", &page).addComponent<engine::Text>();
        tutorial->textButton = &scene.createObject("Label", &page).addComponent<engine::Text>();
        tutorial->btn = &scene.createObject("Button", &page);
    }
    void run(float seconds) { world.runSeconds(seconds, 0.02f); }
    float volume() { return engine::AudioOutput::of(world).listenerVolume(); }

    engine::World world;
    Tutorial* tutorial = nullptr;
};

TEST_F(LevelTutorialTest, TheFirstStageStandsStillForEightPagesThenRuns) {
    world.keys().setString(keys::Player, "Dana");
    build();
    run(0.3f);
    EXPECT_FALSE(tutorial->menuBg->activeSelf());
    EXPECT_EQ(world.time().timeScale, 1.0f);
    // The page opens after a short delay: still hidden at 0.3 s, up by 0.7 s.
    run(0.4f);
    ASSERT_TRUE(tutorial->menuBg->activeSelf());
    EXPECT_EQ(tutorial->title->text, "Hello, Dana!");
    EXPECT_EQ(tutorial->textButton->text, "Let's go!");
    EXPECT_EQ(world.time().timeScale, 0.0f);
    EXPECT_EQ(volume(), 0.0f);
    // Seven presses lead from page one to page eight. StageFirst is still 0 there, and only the
    // eighth press ends the tutorial.
    for (int press = 1; press <= 7; ++press) {
        tutorial->ButtonPress();
        world.frame(0.02f);
    }
    EXPECT_EQ(tutorial->title->text, "Let's go!");
    EXPECT_EQ(tutorial->textButton->text, "Now Play!");
    EXPECT_EQ(world.keys().getInt(keys::StageFirst), 0);
    tutorial->ButtonPress();
    world.frame(0.02f);
    EXPECT_EQ(world.keys().getInt(keys::StageFirst), 1);
    EXPECT_EQ(world.time().timeScale, 1.0f);
    EXPECT_EQ(volume(), 1.0f);
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
}

TEST_F(LevelTutorialTest, WithNoNameTheGreetingGoesStraightToTheExclamationMark) {
    build();
    run(0.7f);
    EXPECT_EQ(tutorial->title->text, "Hello, !");
}

// With StageFirst already 1 the tutorial switches its own object off, and time keeps running.
TEST_F(LevelTutorialTest, ALaterStageHasNoTutorial) {
    world.keys().setInt(keys::StageFirst, 1);
    build();
    run(1.0f);
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    EXPECT_EQ(world.time().timeScale, 1.0f);
}

}  // namespace
