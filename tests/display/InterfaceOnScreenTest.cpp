#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Screen.h"
#include "engine/core/input/Input.h"
#include "engine/core/render/RenderTexture.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/PictureLibrary.h"
#include "engine/core/ui/PicturePainter.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/platform/ImGuiUiRenderer.h"
#include "engine/platform/OgrePictureTextures.h"
#include "engine/platform/SdlInput.h"

using namespace engine;

namespace {

// Half red, half blue: a picture drawn from the wrong part of a texture shows it.
void redThenBlue(PicturePainter& p) {
    const Vec2 half = p.size() * 0.5f;
    p.fill(shape::roundedBox(p.centre(), half, 0.0f), Color::red());
    p.fill(shape::intersect(shape::roundedBox(p.centre(), half, 0.0f),
                            shape::halfPlane(p.centre(), {1.0f, 0.0f})),
           Color::blue());
}

// The widgets drawn by the OGRE renderer into the window, and pressed through SDL's queue.
class InterfaceOnScreenTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        UiEvents::install(*world);
        sdl = std::make_unique<SdlInput>(world->service<Input>(), world->service<Screen>(),
                                         window->sdl(), world->log());
        pictures = std::make_unique<OgrePictureTextures>(library, renderer->pictureAtlas());
        ui = std::make_unique<ImGuiUiRenderer>(*world, renderer->fonts(),
                                               [this](const std::string& n) -> UiTexture {
                                                   if (void* texture = renderer->imguiTexture(n))
                                                       return texture;
                                                   return pictures->imguiTexture(n);
                                               });
        renderer->setOverlayDrawer([this](int w, int h) {
            world->service<Screen>().setSize(w, h);
            ui->draw();
            draws = 0;
            for (const ImDrawCmd& command : ImGui::GetBackgroundDrawList()->CmdBuffer)
                draws += command.ElemCount > 0;
        });
        canvas = &world->scene().createObject("canvas");
        canvas->addComponent<Canvas>().referenceResolution = {kWidth, kHeight};
        addCamera();
    }
    void TearDown() override {
        renderer->setOverlayDrawer(nullptr);
        ui.reset();
        pictures.reset();
        sdl.reset();
        RenderFixture::TearDown();
    }

    GameObject& widget(const char* name, Rect r) {
        GameObject& o = world->scene().createObject(name, canvas);
        o.addComponent<RectTransform>().place({0, 0}, r.min(), r.size());
        return o;
    }
    void mouse(bool down, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = window->id();
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
        SDL_Event got;
        while (SDL_PollEvent(&got)) sdl->handleEvent(got);
    }
    // Red of the pixel at the middle of a spot.
    static int redAt(const engine::RgbImage& image, int x, int y) {
        return image.pixels[(size_t(y) * image.width + x) * 3];
    }

    GameObject& image(const char* sprite, Rect r) {
        GameObject& o = widget(sprite, r);
        o.addComponent<Image>().sprite = sprite;
        return o;
    }

    GameObject* canvas = nullptr;
    std::unique_ptr<SdlInput> sdl;
    PictureLibrary library;  // the pictures drawn by code that images name
    std::unique_ptr<OgrePictureTextures> pictures;
    std::unique_ptr<ImGuiUiRenderer> ui;
    int draws = 0;  // in the last frame's interface
    std::vector<std::string> journal;
};

TEST_F(InterfaceOnScreenTest, PedalIsDrawnAndDarkensWhileTheMouseHoldsIt) {
    GameObject& pedal = widget("gas", {200, 120, 100, 100});
    pedal.addComponent<Image>().color = Color::red();
    Button& gas = pedal.addComponent<Button>();
    gas.onPress.push_back([this] { journal.push_back("press"); });
    gas.onRelease.push_back([this] { journal.push_back("release"); });

    auto before = draw();
    ColourSpot red = find(before, isRed);
    EXPECT_NEAR(red.count, 100 * 100, 300);
    // The middle of the pedal: 200 + 100 / 2, and 120 + 100 / 2 for y.
    EXPECT_NEAR(red.x, 250, 1.5f);
    EXPECT_NEAR(red.y, 170, 1.5f);
    EXPECT_GT(redAt(before, 250, 170), 240);

    mouse(true, 250, 170);
    auto held = draw();
    EXPECT_EQ(journal, (std::vector<std::string>{"press"}));
    // The tint multiplies the picture's colour, so full red drops from 255 to that share of it.
    EXPECT_NEAR(redAt(held, 250, 170), 255 * ImGuiUiRenderer::kPressedTint, 3) << "shown held";

    mouse(false, 250, 170);
    auto after = draw();
    EXPECT_EQ(journal, (std::vector<std::string>{"press", "release"}));
    EXPECT_GT(redAt(after, 250, 170), 240);
}

TEST_F(InterfaceOnScreenTest, RawImageShowsACamerasRenderTexture) {
    auto texture = makeRenderTexture("minimap", 64, 64);
    auto& mapCamera = world->scene().createObject("MapCam").addComponent<Camera>();
    mapCamera.targetTexture = texture;
    mapCamera.backgroundColor = Color::green();
    widget("map", {10, 10, 100, 80}).addComponent<RawImage>().texture = "minimap";

    draw(1);  // the texture exists once its camera has drawn
    ColourSpot green = find(draw(), isGreen);
    // The 64 by 64 texture is stretched over the whole widget, so 8000 pixels turn green, centred
    // at 10 + 50 and 10 + 40.
    EXPECT_NEAR(green.count, 100 * 80, 300);
    EXPECT_NEAR(green.x, 60, 1.5f);
    EXPECT_NEAR(green.y, 50, 1.5f);
}

TEST_F(InterfaceOnScreenTest, PicturesAndLettersBetweenThemAreOneDrawEachShowingItsOwnPixels) {
    library.add("Split", {40, 20}, redThenBlue);
    library.add("Green", {30, 30}, [](PicturePainter& p) {
        p.fill(shape::circle(p.centre(), 15.0f), Color::green());
    });
    image("Split", {20, 40, 120, 60});
    GameObject& caption = world->scene().createObject("caption", canvas);
    caption.addComponent<RectTransform>().place({0, 0}, {20, 120}, {200, 40});
    caption.addComponent<Text>().text = "GEAR";
    image("Green", {200, 20, 90, 90});

    RgbImage shown = draw();
    EXPECT_EQ(draws, 1) << "the pictures share the letters' texture";
    ColourSpot red = find(shown, isRed), blue = find(shown, isBlue), green = find(shown, isGreen);
    EXPECT_NEAR(red.count, 60 * 60, 200);
    EXPECT_NEAR(red.x, 50, 1.5f);
    EXPECT_NEAR(red.y, 70, 1.5f);
    EXPECT_NEAR(blue.count, 60 * 60, 200);
    EXPECT_NEAR(blue.x, 110, 1.5f);
    EXPECT_NEAR(green.x, 245, 1.5f);
    EXPECT_NEAR(green.y, 65, 1.5f);
    EXPECT_NEAR(green.count, 3.14159f * 45 * 45, 300);
}

TEST_F(InterfaceOnScreenTest, APictureTooLargeForTheAtlasHasItsOwnTextureAndStillShows) {
    library.add("Small", {20, 20}, redThenBlue);
    library.add("Huge", {1200, 100}, redThenBlue);  // wider than the atlas at two pixels a unit
    const UiTexture small = pictures->imguiTexture("Small");
    const UiTexture huge = pictures->imguiTexture("Huge");
    ASSERT_TRUE(small.found);
    ASSERT_TRUE(huge.found);
    EXPECT_EQ(small.id, ImGui::GetIO().Fonts->TexID);
    EXPECT_NE(huge.id, small.id);
    EXPECT_EQ(huge.uv, (Rect{0, 0, 1, 1}));
    EXPECT_FALSE(pictures->imguiTexture("Unknown").found);

    image("Huge", {20, 20, 240, 40});
    RgbImage shown = draw();
    EXPECT_NEAR(find(shown, isRed).x, 80, 1.5f);
    EXPECT_NEAR(find(shown, isBlue).x, 200, 1.5f);
    EXPECT_EQ(draws, 1);
}

// Pictures are painted at twice the size they are drawn: each screen pixel shows the average of
// its own 2x2 block. Stripes two pixels wide then come out as whole columns at full contrast;
// read half a texel off, they would blur into grey.
TEST_F(InterfaceOnScreenTest, APictureDrawnAtHalfItsSizeKeepsItsStripesSharp) {
    constexpr float kStripe = 1.0f;  // unit: two of the picture's pixels
    auto stripes = [](PicturePainter& p) {
        for (float x = 0; x < p.size().x; x += 2 * kStripe)
            p.fill(shape::roundedBox({x + kStripe / 2, p.centre().y}, {kStripe / 2, p.size().y / 2},
                                     0.0f),
                   Color::white());
    };
    // Two in a row, so one of them follows the clear texel between neighbours in the atlas.
    library.add("StripesA", {21, 10}, stripes);
    library.add("StripesB", {20, 10}, stripes);
    image("StripesA", {40, 40, 21, 10});
    image("StripesB", {40, 80, 20, 10});

    RgbImage shown = draw();
    for (int row : {45, 85})
        for (int x = 40; x < 60; ++x) {
            const int red = redAt(shown, x, row);
            EXPECT_TRUE(red > 230 || red < 25) << "column " << x << ", row " << row << ": " << red;
            EXPECT_EQ(red > 127, (x - 40) % 2 == 0) << "column " << x << ", row " << row;
        }
}

// Text drawn a little off a font's own size keeps its thin strokes: a capital E shows its
// three bars at 12 to 14 px (shrunk from a larger font, its bottom bar once fell between the
// screen's pixels).
TEST_F(InterfaceOnScreenTest, SmallTextKeepsTheThreeBarsOfAnE) {
    const std::vector<float> sizes{12.0f, 12.5f, 13.0f, 13.5f, 14.0f};
    constexpr float kBoxWidth = 50, kBoxTop = 100, kBoxHeight = 40;
    for (size_t i = 0; i < sizes.size(); ++i) {
        Text& e =
            widget("E", {10 + i * kBoxWidth, kBoxTop, kBoxWidth, kBoxHeight}).addComponent<Text>();
        e.text = "E";
        e.fontSize = sizes[i];
        e.color = Color::white();
        e.alignment = TextAnchor::MiddleCenter;
        e.wrap = false;
    }
    const RgbImage picture = draw();
    for (size_t i = 0; i < sizes.size(); ++i) {
        // Lit pixels of each row of the letter's box, top to bottom.
        std::vector<int> lit;
        for (int y = int(kBoxTop); y < int(kBoxTop + kBoxHeight); ++y) {
            int n = 0;
            for (int x = 10 + int(i * kBoxWidth); x < 10 + int((i + 1) * kBoxWidth); ++x)
                n += redAt(picture, x, y) > 100;
            lit.push_back(n);
        }
        // A bar is a run of rows lit across most of the letter's width; the stem alone is not.
        const int widest = *std::max_element(lit.begin(), lit.end());
        ASSERT_GE(widest, 4) << sizes[i] << " px: the letter is drawn";
        int bars = 0;
        bool inBar = false;
        for (int n : lit) {
            bool bar = n * 10 >= widest * 6;
            bars += bar && !inBar;
            inBar = bar;
        }
        EXPECT_EQ(bars, 3) << sizes[i] << " px";
    }
}

}  // namespace
