#include <SDL.h>

#include <string>
#include <vector>

#include "RenderFixture.h"
#include "engine/core/Screen.h"
#include "engine/core/input/Input.h"
#include "engine/core/render/RenderTexture.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/platform/ImGuiUiRenderer.h"
#include "engine/platform/SdlInput.h"

using namespace engine;

namespace {

// The widgets drawn by the OGRE renderer into the window, and pressed through SDL's queue.
class InterfaceOnScreenTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        UiEvents::install(*world);
        sdl = std::make_unique<SdlInput>(world->service<Input>(), world->service<Screen>(),
                                         window->sdl(), world->log());
        ui = std::make_unique<ImGuiUiRenderer>(*world, renderer->fonts(), [](const std::string& n) {
            return static_cast<ImTextureID>(renderer->imguiTexture(n));
        });
        renderer->setOverlayDrawer([this](int w, int h) {
            world->service<Screen>().setSize(w, h);
            ui->draw();
        });
        canvas = &world->scene().createObject("canvas");
        canvas->addComponent<Canvas>().referenceResolution = {kWidth, kHeight};
        addCamera();
    }
    void TearDown() override {
        renderer->setOverlayDrawer(nullptr);
        ui.reset();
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

    GameObject* canvas = nullptr;
    std::unique_ptr<SdlInput> sdl;
    std::unique_ptr<ImGuiUiRenderer> ui;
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
    EXPECT_NEAR(red.x, 250, 1.5f);
    EXPECT_NEAR(red.y, 170, 1.5f);
    EXPECT_GT(redAt(before, 250, 170), 240);

    mouse(true, 250, 170);
    auto held = draw();
    EXPECT_EQ(journal, (std::vector<std::string>{"press"}));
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
    EXPECT_NEAR(green.count, 100 * 80, 300);
    EXPECT_NEAR(green.x, 60, 1.5f);
    EXPECT_NEAR(green.y, 50, 1.5f);
}

}  // namespace
