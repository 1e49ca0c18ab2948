/*
 * Checks which scene the game opens with, depending on what is registered and what was asked for.
 * Scenes are registered empty, loadStartScene() requests one, and a frame is run before the
 * current scene's name is read. Its return value tells whether a request was accepted, and the log
 * holds the reason when not.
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
    std::string started() {
        // The frame lets a requested load take effect; without it the name could still be that of
        // the previous scene.
        world.runFrames(1);
        return world.scene().name();
    }
    World world;
};

TEST_F(StartSceneTest, DefaultIsTheIntroThenTheMenuThenTheTestGround) {
    // The same world gains scenes step by step, so each later choice is made with the earlier ones
    // still registered.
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
    // Registered without a build index, so its name is the one way to reach it.
    add(SceneLoader::kNoIndex, "test-ground");
    ASSERT_TRUE(loadStartScene(world.scenes(), "2"));
    EXPECT_EQ(started(), "drag");
    ASSERT_TRUE(loadStartScene(world.scenes(), "test-ground"));
    EXPECT_EQ(started(), "test-ground");
}

TEST_F(StartSceneTest, AnUnknownSceneIsRefusedWithAReason) {
    add(1, "menu");
    EXPECT_FALSE(loadStartScene(world.scenes(), "7"));
    EXPECT_FALSE(loadStartScene(world.scenes(), "nowhere"));
    // Too large for an int, so it must be refused and not wrap round to some valid index.
    EXPECT_FALSE(loadStartScene(world.scenes(), "99999999999999"));
    EXPECT_TRUE(world.log().contains("No scene named nowhere"));
    EXPECT_TRUE(world.log().contains("No scene with build index 7"));
    // The world's initial scene is still current.
    EXPECT_EQ(started(), "empty") << "nothing was loaded";
}

}  // namespace
