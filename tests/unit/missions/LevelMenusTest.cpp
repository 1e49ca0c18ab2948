/*
 * Drives the menus of a test drive level through taps on its widgets and checks what they do to
 * the time scale, the listener volume, the saved keys and the loaded scene. Each test calls load()
 * first, since the car and the panels exist once the level is up. World frames keep running while
 * the time scale is 0, so taps, panels and scene loads are still stepped during a pause. A few
 * tests call the in-level menu directly instead of tapping.
 */
#include <string>

#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Image.h"
#include "missions/InGameMenu.h"
#include "missions/PauseGame.h"
#include "scenes/levels/TestDrive.h"
#include "unit/missions/LevelFixture.h"
#include "vehicle/Gearbox.h"

using namespace engine;

namespace {

constexpr const char* kMenuScene = "menu-stand-in";

// The test drive, which carries the menus every driving level has.
class LevelMenusTest : public LevelFixture {
  protected:
    LevelMenusTest() {
        registerTestDrive(world);
        world.keys().setInt("Car", 0);
    }
    // Opt-in, because one test needs scene 1 to be unregistered. Call it before anything asks for
    // the menu.
    void withMainMenu() {
        world.scenes().registerScene(1, kMenuScene, [](Scene& s) { s.createObject("Menu"); });
    }
    Animator& pausePanel() { return *object("PausePanel").getComponent<Animator>(); }
    Animator& resultPanel() { return *object("ResultPanel").getComponent<Animator>(); }
    InGameMenu& menus() { return *world.scene().findComponent<InGameMenu>(); }
    // The search includes inactive objects because the tests also check this screen while it is
    // switched off.
    GameObject* loadingScreen() { return world.scene().findIncludingInactive("LoadingScreen"); }
    // The pause button, then long enough for the panel to open (it moves in real time).
    void openPause() {
        tap("PauseButton");
        run(0.4f);
    }
};

TEST_F(LevelMenusTest, ALevelStartedOnAFreshSaveHasTheCatalogue) {
    // Guards the test's premise: the values read after the load must come from the load itself.
    ASSERT_FALSE(world.keys().hasKey("CarHP0"));
    load(kTestDriveScene);
    EXPECT_GT(world.keys().getFloat("CarHP0"), 0.0f);
    EXPECT_GT(world.keys().getFloat("CarTop5"), 0.0f);
    EXPECT_EQ(world.keys().getInt("Start"), 1);
}

TEST_F(LevelMenusTest, PauseFreezesTheCarAndSilencesTheLevelUntilResumed) {
    load(kTestDriveScene);
    holdGas();
    run(3.0f);
    // The car must be moving here, or standing still during the pause would prove nothing.
    ASSERT_GT(kph(), 20.0f);
    tap("PauseButton");
    EXPECT_EQ(timeScale(), 0.0f);
    EXPECT_EQ(volume(), 0.0f);
    Vec3 frozenAt = car->transform().position();
    run(1.0f);
    EXPECT_EQ(distance(car->transform().position(), frozenAt), 0.0f) << "the car stands still";
    EXPECT_EQ(pausePanel().amount(), 1.0f) << "the panel opened in real time";

    tap("Resume");
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(volume(), 1.0f);
    // The gas finger has been down since before the pause. Covering 3 m in about half a second
    // takes an average near 6 m/s (21.6 km/h), so the car must keep its speed rather than start
    // again from rest.
    run(0.5f);
    EXPECT_GT(distance(car->transform().position(), frozenAt), 3.0f) << "driving on";
    EXPECT_EQ(pausePanel().amount(), 0.0f);
}

// A level already frozen (a result on screen, a race waiting for its laps) stays frozen when
// the pause panel closes; pausing twice does not forget what the first pause found.
TEST_F(LevelMenusTest, ResumeGivesBackTheTimeScaleAndVolumeInForceBeforeThePause) {
    load(kTestDriveScene);
    struct Case {
        float timeScale, volume;
    };
    for (Case c : {Case{0.0f, 0.0f}, Case{1.0f, 1.0f}, Case{0.5f, 0.25f}}) {
        world.time().timeScale = c.timeScale;
        AudioOutput::of(world).setListenerVolume(c.volume);
        // This pauses twice, as openPause() taps the button again. In the last case the second
        // pause finds 0 and 0; had it stored those, Resume would give 0 instead of 0.5 and 0.25.
        tap("PauseButton");
        openPause();
        EXPECT_EQ(timeScale(), 0.0f);
        tap("Resume");
        EXPECT_EQ(timeScale(), c.timeScale);
        EXPECT_EQ(volume(), c.volume);
    }
}

TEST_F(LevelMenusTest, RestartBuildsTheLevelAgainAtOnce) {
    load(kTestDriveScene);
    holdGas();
    run(3.0f);
    releaseGas();
    openPause();
    // load() set this pointer, and Restart does not go through load(), so the new car is looked up
    // by tag. The old pointer is compared, not followed.
    GameObject* before = car;
    tap("Restart");
    GameObject* after = world.scene().findWithTag("Player");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before) << "a new level";
    EXPECT_EQ(world.scene().name(), kTestDriveScene);
    step();
    EXPECT_EQ(timeScale(), 1.0f) << "a level starts running";
    EXPECT_LT(after->transform().position().z, 1.0f) << "back at the start";
}

TEST_F(LevelMenusTest, WithoutAMainMenuTheLevelStaysPlayable) {
    load(kTestDriveScene);
    openPause();
    // withMainMenu() was not called, so scene 1 does not exist. The pause panel has to stay
    // usable, as Resume is tapped next.
    tap("ToMenu");
    EXPECT_TRUE(
        world.log().contains("The main menu (scene 1) is not in this build: the level goes on"));
    EXPECT_FALSE(loadingScreen()->activeSelf()) << "no loading screen that never ends";
    tap("Resume");
    EXPECT_EQ(timeScale(), 1.0f);
    EXPECT_EQ(volume(), 1.0f);
    holdGas();
    run(2.0f);
    EXPECT_GT(kph(), 10.0f);
}

// Both ways to the menu work while the game is frozen; only the pause menu's mutes the sound.
TEST_F(LevelMenusTest, TheMainMenuLoadsBehindTheLoadingScreenWhileTimeIsFrozen) {
    withMainMenu();
    for (bool fromPause : {true, false}) {
        SCOPED_TRACE(fromPause ? "pause menu" : "in-level menu");
        load(kTestDriveScene);
        openPause();
        // The pause has already set the volume to 0. Raising it to 0.8 lets the check tell a menu
        // that mutes (0.0) from one that leaves the sound alone (0.8).
        AudioOutput::of(world).setListenerVolume(0.8f);
        if (fromPause) {
            tap("ToMenu");
        } else {
            menus().MainMenu();
            step();
        }
        // The menu may already have replaced the level during the frames just run, and then there
        // is no loading screen left to check.
        if (world.scene().name() != kMenuScene) {
            EXPECT_TRUE(loadingScreen()->activeSelf());
            EXPECT_EQ(volume(), fromPause ? 0.0f : 0.8f);
        }
        EXPECT_TRUE(runUntil([&] { return world.scene().name() == kMenuScene; }, 0.2f));
    }
}

TEST_F(LevelMenusTest, PanelsOpenAndCloseAndHoldTheBrake) {
    load(kTestDriveScene);
    InGameMenu& m = menus();
    AudioSource& woosh = *m.woosh;
    // Direct calls with no frame in between, so each effect must be in place when the call
    // returns.
    m.OpenCloseMenu(0);
    EXPECT_TRUE(resultPanel().getBool("on"));
    EXPECT_EQ(world.keys().getInt("Brk"), 1);
    // Cleared so that the closing call has to set it again by itself.
    world.keys().setInt("Brk", 0);
    m.OpenCloseMenu(0);
    EXPECT_FALSE(resultPanel().getBool("on"));
    EXPECT_EQ(world.keys().getInt("Brk"), 1) << "also when it closes";
    EXPECT_EQ(woosh.playCount(), 2);

    // Unlike OpenCloseMenu, a second call leaves the panel on. The two calls bring the sound count
    // from 2 to 4.
    m.OpenMenu(0);
    m.OpenMenu(0);
    EXPECT_TRUE(resultPanel().getBool("on"));
    EXPECT_EQ(woosh.playCount(), 4) << "the sound starts again";
    EXPECT_EQ(world.keys().getInt("Drive"), 0);
    EXPECT_EQ(world.keys().getInt("ReverseL"), 1) << "the gearbox is in reverse";
    Gearbox& gears = *world.scene().findComponent<Gearbox>();
    EXPECT_EQ(gears.Gears[Gearbox::kReverseIndicator]->color, Color::green());
    EXPECT_EQ(gears.Gears[Gearbox::kDriveIndicator]->color, Color::white());

    m.OpenMenu(7);
    EXPECT_TRUE(world.log().contains("The level has no panel 7"));
}

}  // namespace
