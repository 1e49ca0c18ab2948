/*
 * Plays a clip through the whole display path and checks the captured window for it. On every
 * overlay pass the decoded pictures go into OGRE textures, then the interface draws a raw image
 * that finds its texture by name. The tests therefore set that name from the player and draw
 * frames before looking at either pixels or textures.
 */
#include <gtest/gtest.h>

#include <memory>

#include "RenderFixture.h"
#include "engine/core/Assets.h"
#include "engine/core/Screen.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/video/VideoPlayer.h"
#include "engine/platform/FfmpegVideo.h"
#include "engine/platform/ImGuiUiRenderer.h"
#include "engine/platform/OgreVideoTextures.h"

using namespace engine;

namespace {

// The intro clip decoded by FFmpeg, uploaded to OGRE and shown by a raw image of the interface
// over the whole window.
class VideoDisplayTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        world->addService(std::make_unique<Screen>()).setSize(kWidth, kHeight);
        engine::FfmpegVideo::install(*world);
        addCamera();
        GameObject& canvas = world->scene().createObject("Canvas");
        canvas.addComponent<Canvas>();
        GameObject& screen = world->scene().createObject("Screen", &canvas);
        screen.addComponent<RectTransform>().stretchToParent();
        image = &screen.addComponent<RawImage>();
        player = &screen.addComponent<VideoPlayer>();
        player->clip = assetPath("video/intro.mp4").string();
        ui = std::make_unique<ImGuiUiRenderer>(
            *world, renderer->fonts(), [this](const std::string& n) {
                return static_cast<ImTextureID>(textures.imguiTexture(n));
            });
        // Textures are updated before the interface draws, so the name the raw image looks up
        // already has this frame's picture.
        renderer->setOverlayDrawer([this](int, int) {
            textures.update(videoService(*world));
            ui->draw();
        });
    }
    void TearDown() override {
        // The shared renderer would otherwise keep a callback into a destroyed test. The interface
        // renderer refers to the world, so it goes before the base class destroys that.
        renderer->setOverlayDrawer(nullptr);
        ui.reset();
        RenderFixture::TearDown();
    }

    engine::OgreVideoTextures textures;
    std::unique_ptr<ImGuiUiRenderer> ui;
    RawImage* image = nullptr;
    VideoPlayer* player = nullptr;
};

TEST_F(VideoDisplayTest, ThePlayingClipIsShownAndFollowsItsTime) {
    player->play();
    ASSERT_TRUE(player->isPrepared());
    image->texture = player->texture()->name;

    auto early = draw(5);  // 0.1 s: the title fading in, no red line yet
    EXPECT_EQ(find(early, isRed).count, 0);
    ASSERT_NE(textures.texture(image->texture), nullptr);
    EXPECT_EQ(textures.texture(image->texture)->getWidth(), 640u);

    // These frames add to the first five: 125 frames of 0.02 s make 2.5 s.
    auto later = draw(120);  // 2.5 s: the line is drawn out under the title
    ColourSpot line = find(later, isRed);
    // At half scale 440 columns become 220, so passing 300 takes more than one row of red.
    EXPECT_GT(line.count, 300) << "440 of 640 columns, stretched to the window";
    EXPECT_NEAR(line.x, kWidth / 2.0f, 4.0f);
    EXPECT_NEAR(line.y, 183.0f / 360.0f * kHeight, 4.0f);
}

TEST_F(VideoDisplayTest, APictureThatGoesTakesItsTextureWithIt) {
    player->prepare();
    // Copied, because the player that supplies the name is destroyed before the last lookup.
    std::string name = player->texture()->name;
    image->texture = name;
    draw(1);
    ASSERT_NE(textures.texture(name), nullptr);
    world->scene().destroy(player->gameObject());
    player = nullptr;
    // Textures are updated only from the overlay drawer, so the removal needs frames to show.
    draw(2);
    EXPECT_EQ(textures.texture(name), nullptr);
}

}  // namespace
