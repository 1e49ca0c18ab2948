/*
 * Checks which scene the game opens with, both by default and when the user asks for one. Each
 * test registers empty scenes in a World, calls loadStartScene with nothing or with the text
 * typed, and then reads through started() where the world ended up. A refused request returns
 * false and writes its reason to the log.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/app/StartScene.h"

using namespace engine;

namespace {

class StartSceneTest : public ::testing::Test {
  protected:
    StartSceneTest() { world.log().setEcho(false); }
    void add(int index, const std::string& name) {
        world.scenes().registerScene(index, name, [](Scene&) {});
    }
    // Runs a frame before it reads the name, so that a requested load has taken place.
    std::string started() {
        world.runFrames(1);
        return world.scene().name();
    }
    World world;
};

// The scenes are added one at a time, and the choice is made anew after each. The intro at index 0
// is chosen once the menu at index 1 exists too.
TEST_F(StartSceneTest, DefaultIsTheIntroThenTheMenuThenTheTestGround) {
    add(SceneLoader::kNoIndex, kFallbackStartScene);
    ASSERT_TRUE(loadStartScene(world.scenes(), std::nullopt));
    EXPECT_EQ(started(), kFallbackStartScene);
    add(0, "intro");
    ASSERT_TRUE(loadStartScene(world.scenes(), std::nullopt));
    EXPECT_EQ(started(), kFallbackStartScene) << "the intro leads to a menu that is not there";
    add(1, "menu");
    ASSERT_TRUE(loadStartScene(world.scenes(), std::nullopt));
    EXPECT_EQ(started(), "intro");
}

TEST_F(StartSceneTest, TheMenuStartsTheGameWhileThereIsNoIntro) {
    add(SceneLoader::kNoIndex, kFallbackStartScene);
    add(1, "menu");
    ASSERT_TRUE(loadStartScene(world.scenes(), std::nullopt));
    EXPECT_EQ(started(), "menu");
}

TEST_F(StartSceneTest, ASceneIsAskedForByIndexOrByName) {
    add(2, "drag");
    add(SceneLoader::kNoIndex, "test-ground");
    ASSERT_TRUE(loadStartScene(world.scenes(), "2"));
    EXPECT_EQ(started(), "drag");
    ASSERT_TRUE(loadStartScene(world.scenes(), "test-ground"));
    EXPECT_EQ(started(), "test-ground");
}

TEST_F(StartSceneTest, NamesMatchInAnyCase) {
    add(2, "drag");
    add(SceneLoader::kNoIndex, "test-Ground");
    for (const char* typed : {"TEST-GROUND", "test-ground", "Test-Ground"}) {
        ASSERT_TRUE(loadStartScene(world.scenes(), typed)) << typed;
        // The scene keeps the spelling it was registered with, whatever was typed.
        EXPECT_EQ(started(), "test-Ground") << typed;
    }
    ASSERT_TRUE(loadStartScene(world.scenes(), "DRAG"));
    EXPECT_EQ(started(), "drag");
    // Case is ignored but length is not: the start of a name does not match.
    EXPECT_FALSE(loadStartScene(world.scenes(), "test-groun"));
}

TEST_F(StartSceneTest, TheScenesAreListedByIndexThenByName) {
    add(SceneLoader::kNoIndex, "test-ground");
    add(1, "menu");
    // Registered after test-ground yet listed before it, since scenes without an index are sorted
    // by name and follow the numbered ones.
    add(SceneLoader::kNoIndex, "garage-test");
    add(0, "intro");
    EXPECT_EQ(describeScenes(world.scenes()),
              "    0  intro\n"
              "    1  menu\n"
              "    -  garage-test\n"
              "    -  test-ground\n");
}

TEST_F(StartSceneTest, AnUnknownSceneIsRefusedWithAReason) {
    add(1, "menu");
    add(SceneLoader::kNoIndex, "test-ground");
    EXPECT_FALSE(loadStartScene(world.scenes(), "7"));
    EXPECT_FALSE(loadStartScene(world.scenes(), "nowhere"));
    // Too large for a 32-bit int, so it has to be refused without being cut down to some valid
    // index.
    EXPECT_FALSE(loadStartScene(world.scenes(), "99999999999999"));
    EXPECT_TRUE(world.log().contains("No scene named nowhere"));
    EXPECT_TRUE(world.log().contains("No scene with build index 7"));
    EXPECT_TRUE(world.log().contains("The scenes there are: 1 menu, test-ground"));
    // The world's scene has this name before anything is loaded.
    EXPECT_EQ(started(), "empty") << "nothing was loaded";
}

}  // namespace
