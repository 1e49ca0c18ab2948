/*
 * Opens the intro clip with the decoder and samples single pixels of the decoded picture to prove
 * which moment of the clip it shows. The fixture tests call open first, then showFrameAt with a
 * time in seconds, which fills one VideoTexture that keeps its contents from call to call. The
 * last test sends the same clip through a VideoPlayer in a World, where running the world moves
 * the playing time on.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/video/VideoPlayer.h"
#include "engine/platform/FfmpegDecoder.h"
#include "engine/platform/FfmpegVideo.h"

using engine::VideoTexture;

namespace {

// The intro clip of scripts/make-intro.sh: 640x360, 3.5 s at 25 frames a second, the title on
// a dark background with a red line drawn out beneath it from 0.4 s to 1.4 s.
const std::string kIntro = engine::assetPath("video/intro.mp4").string();

using Rgb = std::array<int, 3>;

// Rows lie one after another at four bytes a pixel, and the fourth byte is dropped. In a picture
// 640 wide, (320, 182) starts at byte (182 * 640 + 320) * 4 = 467200. The caller keeps x and y
// inside the picture.
Rgb pixel(const VideoTexture& t, int x, int y) {
    size_t i = (static_cast<size_t>(y) * t.width + x) * 4;
    return {t.rgba[i], t.rgba[i + 1], t.rgba[i + 2]};
}
// The limits are loose, since lossy video does not give back exact colours.
bool isRed(Rgb c) {
    return c[0] > 150 && c[1] < 80 && c[2] < 80;
}
bool isDark(Rgb c) {
    return c[0] < 40 && c[1] < 40 && c[2] < 40;
}

class FfmpegDecoderTest : public ::testing::Test {
  protected:
    FfmpegDecoderTest() { log.setEcho(false); }
    engine::Log log;
    // Built from log, so log has to be declared before it.
    engine::FfmpegDecoder decoder{log};
    VideoTexture picture;
};

TEST_F(FfmpegDecoderTest, OpensTheIntroClipAtOnce) {
    ASSERT_TRUE(decoder.open(kIntro)) << kIntro;
    EXPECT_TRUE(decoder.ready());
    EXPECT_NEAR(decoder.length(), 3.5, 0.05);
    ASSERT_TRUE(decoder.showFrameAt(0.0, picture));
    EXPECT_EQ(picture.width, 640);
    EXPECT_EQ(picture.height, 360);
    EXPECT_EQ(picture.rgba.size(), 640u * 360u * 4u);
    EXPECT_EQ(picture.frameNumber, 1u);
    EXPECT_EQ(picture.rgba[3], 255) << "opaque";
}

TEST_F(FfmpegDecoderTest, ShowsTheFrameOfTheTimeAskedFor) {
    ASSERT_TRUE(decoder.open(kIntro));
    ASSERT_TRUE(decoder.showFrameAt(0.2, picture));
    EXPECT_TRUE(isDark(pixel(picture, 320, 182))) << "no line yet";
    EXPECT_TRUE(isDark(pixel(picture, 10, 10)));
    std::uint64_t early = picture.frameNumber;

    ASSERT_TRUE(decoder.showFrameAt(0.9, picture));
    EXPECT_TRUE(isRed(pixel(picture, 320, 182))) << "half drawn out from the middle";
    // Half drawn, the line spans about 220 pixels round the middle, x = 210 to 430, so 110 is
    // still dark. At full width it spans 100 to 540, which takes in 110 but not 90.
    EXPECT_TRUE(isDark(pixel(picture, 110, 182)));

    ASSERT_TRUE(decoder.showFrameAt(2.5, picture));
    EXPECT_TRUE(isRed(pixel(picture, 320, 182)));
    EXPECT_TRUE(isRed(pixel(picture, 110, 182)));
    EXPECT_TRUE(isDark(pixel(picture, 90, 182))) << "the line is 440 pixels wide";
    EXPECT_TRUE(isDark(pixel(picture, 10, 10)));
    EXPECT_EQ(picture.frameNumber, early + 2) << "one picture per call, however far it skips";

    ASSERT_TRUE(decoder.showFrameAt(2.5, picture));
    EXPECT_EQ(picture.frameNumber, early + 2) << "the same frame is not converted twice";
}

TEST_F(FfmpegDecoderTest, EndsAfterTheLastFrameAndRewindsToTheFirst) {
    ASSERT_TRUE(decoder.open(kIntro));
    EXPECT_TRUE(decoder.showFrameAt(3.45, picture));
    // 3.45 s lies inside the 3.5 s clip and 3.6 s past its end, where the call returns false and
    // leaves the picture as it was.
    EXPECT_FALSE(decoder.showFrameAt(3.6, picture));
    EXPECT_TRUE(isRed(pixel(picture, 320, 182))) << "the last frame stays in the picture";
    decoder.rewind();
    ASSERT_TRUE(decoder.showFrameAt(0.0, picture));
    EXPECT_TRUE(isDark(pixel(picture, 320, 182)));
}

TEST_F(FfmpegDecoderTest, AMissingOrBrokenClipIsReportedAndNeverReady) {
    EXPECT_FALSE(decoder.open("/nonexistent/intro.mp4"));
    EXPECT_FALSE(decoder.ready());
    EXPECT_FALSE(decoder.showFrameAt(0.0, picture));
    // One line for the failed open; the showFrameAt after it adds none.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].text.rfind("Video: cannot open \"/nonexistent/intro.mp4\"", 0), 0u)
        << log.lines()[0].text;

    std::filesystem::path junk = std::filesystem::temp_directory_path() / "redline-not-a-clip.mp4";
    // The temporary stream closes at the end of this statement, so the text is on disk before open
    // reads it.
    std::ofstream(junk) << "this is no video";
    engine::FfmpegDecoder second(log);
    EXPECT_FALSE(second.open(junk.string()));
    EXPECT_FALSE(second.ready());
    EXPECT_EQ(log.lines().size(), 2u);
    std::filesystem::remove(junk);
}

TEST(FfmpegVideo, AVideoPlayerPlaysTheClipInGameTimeToItsEnd) {
    engine::World world;
    world.log().setEcho(false);
    engine::FfmpegVideo::install(world);
    auto& player = world.scene().createObject("Intro").addComponent<engine::VideoPlayer>();
    player.clip = kIntro;
    player.play();
    ASSERT_TRUE(player.isPlaying());
    const engine::VideoTexture& picture = *player.texture();
    world.runSeconds(2.5f);
    EXPECT_TRUE(isRed(pixel(picture, 320, 182)));
    // 2.5 s at 25 frames a second is about 62 frames, so 60 allows for a frame or two at the
    // start.
    EXPECT_GT(picture.frameNumber, 60u) << "every frame of the clip reached the picture";
    // 2.5 s and 1.2 s make 3.7 s, past the end of the clip.
    world.runSeconds(1.2f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(engine::videoService(world).texture(picture.name).get(), &picture);
}

}  // namespace
