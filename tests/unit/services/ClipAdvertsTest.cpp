/*
 * Plays a rewarded advert over a headless scene and compares the way it ended with the ShowResult
 * its callback receives. A test calls show(), moves the clip's time on with world frames, then
 * taps a button or changes the scene, and looks at the result, the overlay and the listener volume
 * together. show() needs the clip file on disk and no advert playing. The result is kept in an
 * optional, so "nothing told yet" can be told apart from each outcome.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioOutput.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/core/video/HeadlessVideo.h"
#include "services/AdvertPlayer.h"
#include "services/ClipAdverts.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// Clips that never open, as a file that is not a video.
class BrokenVideo : public engine::VideoService {
    struct Decoder : engine::VideoDecoder {
        bool open(const std::string&) override { return false; }
        bool ready() const override { return false; }
        double length() const override { return 0.0; }
        bool showFrameAt(double, engine::VideoTexture&) override { return false; }
        void rewind() override {}
    };

  public:
    std::unique_ptr<engine::VideoDecoder> createDecoder() override {
        return std::make_unique<Decoder>();
    }
};

// The desktop's adverts over a scene with a 4 s clip; taps go through the touch routing.
class ClipAdvertsTest : public ::testing::Test {
  protected:
    // The clip holds plain text, not video: with the headless service its length comes from
    // clipSeconds, and the file just has to exist for isReady(). The folder must be made before
    // the clip is written into it.
    ClipAdvertsTest() {
        world.log().setEcho(false);
        engine::UiEvents::install(world);
        engine::HeadlessVideo::install(world).clipSeconds = 4.0;
        fs::create_directories(folder);
        std::ofstream(clip) << "a clip";
        adverts = &ClipAdverts::install(world, clip.string());
        world.frame(0.02f);
    }
    ~ClipAdvertsTest() override { fs::remove_all(folder); }

    // A failed ASSERT here returns from show() alone, and the calling test goes on. The callback
    // writes into the fixture, so the result can be read after any later frame.
    void show() {
        ASSERT_TRUE(adverts->isReady("rewardedVideo"));
        adverts->show("rewardedVideo", [this](ShowResult r) { result = r; });
        world.frame(0.02f);
    }
    GameObject* overlay() { return world.scene().find("AdvertOverlay"); }
    // Gives false for a missing overlay, a missing child and a hidden one alike. A test that
    // expects a button to be hidden while the advert is up therefore checks elsewhere that the
    // overlay exists.
    bool visible(const char* name) {
        GameObject* o = overlay() ? overlay()->findChild(name) : nullptr;
        return o && o->activeInHierarchy();
    }
    // The overlay and the named child must exist, as neither is checked. Press and release fall in
    // separate frames so that the touch routing sees both states, and the centre is read first
    // because the overlay may be gone afterwards.
    void tap(const char* name) {
        auto at = overlay()
                      ->findChild(name)
                      ->getComponent<engine::RectTransform>()
                      ->screenRect()
                      .center();
        auto& feed = world.service<engine::Input>().feed();
        feed.touchDown(1, at);
        world.frame(0.02f);
        feed.touchUp(1, at);
        world.frame(0.02f);
        world.frame(0.02f);  // the result comes in the frame after
    }
    float volume() { return engine::AudioOutput::of(world).listenerVolume(); }

    engine::World world;
    // The process id keeps test processes running side by side from deleting each other's folder.
    fs::path folder = fs::temp_directory_path() / ("redline-adverts-" + std::to_string(::getpid()));
    // Built from the folder, so it must stay declared after it.
    fs::path clip = folder / "promo.mp4";
    ClipAdverts* adverts = nullptr;
    std::optional<ShowResult> result;
};

TEST_F(ClipAdvertsTest, ReadyOnlyWhenTheClipIsThereAndNothingPlays) {
    EXPECT_TRUE(adverts->isReady("rewardedVideo"));
    show();
    EXPECT_FALSE(adverts->isReady("rewardedVideo")) << "one advert at a time";
    fs::remove(clip);
    // Ends the advert, so the last check no longer sees one playing: what makes isReady() false
    // there is the removed file.
    tap("SkipButton");
    EXPECT_FALSE(adverts->isReady("rewardedVideo"));
}

TEST_F(ClipAdvertsTest, WatchedToTheEndTheCloseButtonFinishesIt) {
    show();
    ASSERT_NE(overlay(), nullptr);
    EXPECT_EQ(volume(), 0.0f) << "the game's sound holds while the advert plays";
    EXPECT_TRUE(visible("SkipButton"));
    EXPECT_FALSE(visible("CloseButton"));
    EXPECT_FALSE(
        overlay()->findChild("AdvertScreen")->getComponent<engine::RawImage>()->texture.empty());
    // With the frame inside show() about 2.12 s of the 4 s have run; the 1.88 s left are shown as
    // 2.
    world.runSeconds(2.1f);
    EXPECT_EQ(overlay()->findChild("AdStatus")->getComponent<engine::Text>()->text,
              "Reward in 2 s");
    // Brings the total to about 4.2 s, past the end of the clip.
    world.runSeconds(2.1f);
    EXPECT_FALSE(visible("SkipButton"));
    ASSERT_TRUE(visible("CloseButton"));
    EXPECT_FALSE(result) << "nothing is told until the player closes it";
    tap("CloseButton");
    EXPECT_EQ(result, ShowResult::Finished);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(volume(), 1.0f);
}

TEST_F(ClipAdvertsTest, SkippingBeforeTheEndIsSkipped) {
    show();
    world.runSeconds(1.0f);
    tap("SkipButton");
    EXPECT_EQ(result, ShowResult::Skipped);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(volume(), 1.0f);
}

TEST_F(ClipAdvertsTest, AClipThatCannotBeDecodedFails) {
    // Takes the place of the headless service after the adverts were installed, so the decoder has
    // to be asked for when the advert starts. The file is still there, which is why the readiness
    // check in show() passes and the failure comes later, through the callback.
    world.addService<engine::VideoService>(std::make_unique<BrokenVideo>());
    show();
    world.runSeconds(0.1f);
    EXPECT_EQ(result, ShowResult::Failed);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(volume(), 1.0f);
}

TEST_F(ClipAdvertsTest, LeavingTheSceneDropsTheAdvertAndTellsNoOne) {
    // The empty builder gives a scene with nothing in it. Loading it in the middle of the clip
    // ends the advert without a tap, so the sound and the readiness must come back without the
    // callback having run.
    world.scenes().registerScene(engine::SceneLoader::kNoIndex, "next", [](engine::Scene&) {});
    show();
    world.scenes().load("next");
    world.runSeconds(1.0f);
    EXPECT_FALSE(result);
    EXPECT_TRUE(adverts->isReady("rewardedVideo")) << "the next advert can play";
    EXPECT_EQ(volume(), 1.0f);
}

}  // namespace
