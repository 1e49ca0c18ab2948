#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/core/video/HeadlessVideo.h"
#include "engine/core/video/VideoPlayer.h"

using namespace engine;

namespace {

class VideoPlayerTest : public ::testing::Test {
  protected:
    // Members initialise in declaration order, so the service is installed before the player
    // component is created.
    VideoPlayerTest() : video(HeadlessVideo::install(world)) {
        world.log().setEcho(false);
        video.clipSeconds = 2.0;
        player.clip = "intro.mp4";
    }

    World world;
    HeadlessVideo& video;
    VideoPlayer& player = world.scene().createObject("Screen").addComponent<VideoPlayer>();
};

TEST_F(VideoPlayerTest, PreparedAtOnceItPlaysInGameTimeAndStopsAtTheEnd) {
    player.prepare();
    EXPECT_TRUE(player.isPrepared());
    ASSERT_NE(player.texture(), nullptr);
    EXPECT_EQ(player.texture()->width, 16);
    EXPECT_EQ(player.texture()->frameNumber, 1u) << "the first frame shows once prepared";
    EXPECT_EQ(videoService(world).texture(player.texture()->name), player.texture());

    player.play();
    EXPECT_TRUE(player.isPlaying());
    world.runSeconds(1.0f);
    EXPECT_NEAR(player.time(), 1.0, 1e-4);
    EXPECT_GT(player.texture()->frameNumber, 20u);
    world.time().timeScale = 0.0f;
    world.runSeconds(1.0f);
    EXPECT_NEAR(player.time(), 1.0, 1e-4) << "a frozen game holds the clip";
    world.time().timeScale = 1.0f;
    // One second is already played, so 1.1 s more passes the end of the 2 s clip.
    world.runSeconds(1.1f);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(VideoPlayerTest, APlayBeforeThePreparationEndsStartsWhenItDoes) {
    video.prepareSeconds = 0.5f;
    player.play();
    EXPECT_FALSE(player.isPrepared());
    EXPECT_FALSE(player.isPlaying());
    world.runSeconds(0.4f);
    EXPECT_FALSE(player.isPrepared());
    world.runSeconds(0.2f);
    EXPECT_TRUE(player.isPrepared());
    EXPECT_TRUE(player.isPlaying());
    // The clock starts when preparation ends, about 0.1 s ago; counted from the play call it would
    // read about 0.6.
    EXPECT_LT(player.time(), 0.1);
}

TEST_F(VideoPlayerTest, ALoopingClipStartsOverAndStopRewinds) {
    player.isLooping = true;
    player.play();
    world.runSeconds(2.5f);
    EXPECT_TRUE(player.isPlaying());
    // 2.5 s into a 2 s clip is 0.5 s into the second round.
    EXPECT_NEAR(player.time(), 0.5, 0.05);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.time(), 0.0);
    EXPECT_TRUE(player.isPrepared());
}

// A clip that cannot be opened: said once in the log, and the player never plays.
class NoVideo : public VideoService {
  public:
    class Closed : public VideoDecoder {
      public:
        // This refusal is the failure under test; the remaining overrides just satisfy the
        // interface.
        bool open(const std::string&) override { return false; }
        bool ready() const override { return false; }
        double length() const override { return 0.0; }
        bool showFrameAt(double, VideoTexture&) override { return false; }
        void rewind() override {}
    };
    std::unique_ptr<VideoDecoder> createDecoder() override { return std::make_unique<Closed>(); }
};

TEST(VideoPlayerFailure, AClipThatCannotOpenIsReportedAndNeverPlays) {
    World world;
    world.log().setEcho(false);
    world.addService<VideoService>(std::make_unique<NoVideo>());
    auto& player = world.scene().createObject("Screen").addComponent<VideoPlayer>();
    player.clip = "missing.mp4";
    // Both calls ask for the same unopenable clip, yet the log must hold one message.
    player.play();
    player.prepare();
    world.runSeconds(1.0f);
    EXPECT_FALSE(player.isPrepared());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(world.log().count("VideoPlayer: cannot play \"missing.mp4\""), 1);
}

}  // namespace
