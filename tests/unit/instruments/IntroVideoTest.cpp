/*
 * Plays the intro scene against a headless video backend and measures the simulated time until
 * scene 1 takes its place. The constructor sets up both scenes and a ten-second clip. A test may
 * then change the preparation time, and calls secondsUntilTheMenu() before it reads playingAfter()
 * or shown, because that call fills them frame by frame.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/video/HeadlessVideo.h"
#include "engine/core/video/VideoPlayer.h"
#include "instruments/IntroVideo.h"
#include "scenes/levels/IntroScene.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

class IntroVideoTest : public ::testing::Test {
  protected:
    IntroVideoTest() : video(HeadlessVideo::install(world)) {
        world.log().setEcho(false);
        video.clipSeconds = 10.0;
        registerIntroScene(world);
        world.scenes().registerScene(1, "menu", [](Scene&) {});
    }

    // Seconds from the intro's start until the menu has replaced it.
    float secondsUntilTheMenu() {
        world.scenes().load(0);
        world.frame(kFrame);  // the intro replaces the empty scene at the end of this frame
        auto* intro = world.scene().findComponent<IntroVideo>();
        image = intro->imgVid;
        player = intro->vid;
        for (int frames = 1; frames < 1000; ++frames) {
            world.frame(kFrame);
            // Checked before player and image are read, because both belong to the intro scene
            // that has just been replaced.
            if (world.scenes().activeIndex() == 1) return frames * kFrame;
            playingAt.push_back(player->isPlaying());
            shown = image->texture;
        }
        // No menu within 999 frames, about 20 s: the negative value fails the lower bound in the
        // tests.
        return -1.0f;
    }
    bool playingAfter(float seconds) const {
        // Entry 0 holds the state after frame 1, so the time is rounded to a frame number and
        // shifted by one: 2.6 s is frame 130, entry 129. Adding 0.5 keeps a quotient such as
        // 129.99 from being cut to 129.
        return playingAt.at(static_cast<size_t>(seconds / kFrame + 0.5f) - 1);
    }

    World world;
    HeadlessVideo& video;
    RawImage* image = nullptr;
    VideoPlayer* player = nullptr;
    std::vector<bool> playingAt;  // by frame of the intro
    std::string shown;            // what the screen showed last
};

TEST_F(IntroVideoTest, APreparedClipPlaysAtOnceAndTheMenuComesAfterThreeSeconds) {
    float seconds = secondsUntilTheMenu();
    EXPECT_GE(seconds, 3.0f);
    EXPECT_LT(seconds, 3.1f);
    EXPECT_TRUE(playingAfter(0.02f));
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(shown.rfind("video:", 0), 0u) << shown;
}

TEST_F(IntroVideoTest, AClipSlowToPrepareGetsOneSecondAndTheIntroTakesFour) {
    video.prepareSeconds = 2.5f;
    float seconds = secondsUntilTheMenu();
    EXPECT_GE(seconds, 4.0f);
    EXPECT_LT(seconds, 4.1f);
    EXPECT_FALSE(playingAfter(2.0f)) << "asked to play after 1 s, it starts once prepared";
    EXPECT_TRUE(playingAfter(2.6f));
}

TEST_F(IntroVideoTest, APreparationThatEndsDuringTheWaitStillTakesFourSeconds) {
    video.prepareSeconds = 0.3f;
    float seconds = secondsUntilTheMenu();
    EXPECT_GE(seconds, 4.0f);
    EXPECT_LT(seconds, 4.1f);
    EXPECT_FALSE(playingAfter(0.5f)) << "playback waits for the end of the one-second wait";
    EXPECT_TRUE(playingAfter(1.1f));
}

}  // namespace
