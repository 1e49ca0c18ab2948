// The sky behind the scene: a gradient from the horizon up, the haze along the horizon, the
// sun's disc where the sun light comes from, in the screen's views and in a render texture's.

#include <imgui.h>

#include "RenderFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/RenderSettings.h"

using namespace engine;

namespace {

constexpr Color kZenith{0.05f, 0.15f, 0.8f, 1}, kHorizon{0.5f, 0.6f, 0.8f, 1},
    kHaze{0.8f, 0.8f, 0.8f, 1}, kSunColour{1.0f, 0.3f, 0.1f, 1};
constexpr float kSunElevation = 15.0f;  // degrees, straight ahead
constexpr float kFieldOfView = 60.0f;

class SkyTest : public RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        camera = &addCamera();
        camera->fieldOfView = kFieldOfView;
        camera->farClip = 500.0f;
        auto& sun = world->scene().createObject("Sun").addComponent<Light>(LightType::Directional);
        sun.transform().setEulerAngles({kSunElevation, 180.0f, 0.0f});  // shining back at us
        RenderSettings& settings = renderSettings(*world);
        settings.setSun(&sun);
        Sky& sky = settings.sky;
        sky.enabled = true;
        sky.zenith = kZenith;
        sky.horizon = kHorizon;
        sky.haze = kHaze;
        sky.sun = kSunColour;
        sky.sunRadius = 3.0f;
    }
    // The picture's row that looks up (positive) or down by this many degrees.
    static int rowAt(float degrees) {
        const float half = kFieldOfView / 2 * kDegToRad;
        return int(kHeight / 2.0f * (1.0f - std::tan(degrees * kDegToRad) / std::tan(half)));
    }
    static const std::uint8_t* pixel(const RgbImage& image, int x, int y) {
        return &image.pixels[(size_t(y) * image.width + x) * 3];
    }
    Camera* camera = nullptr;
};

int blueness(const std::uint8_t* p) {
    return p[2] - p[0];
}

TEST_F(SkyTest, TheSkyIsBluerOverheadHazyAtTheHorizonAndShowsTheSun) {
    camera->transform().setEulerAngles({-20.0f, 0.0f, 0.0f});  // looking 20 degrees up
    const RgbImage image = draw();
    const int x = kWidth / 4;  // away from the sun
    const int top = rowAt(kFieldOfView / 2 - 20.0f - 1.0f), justAbove = rowAt(-20.0f + 1.0f);
    EXPECT_GT(blueness(pixel(image, x, top)), blueness(pixel(image, x, justAbove)) + 60)
        << "higher up, the sky is bluer";
    const auto* haze = pixel(image, x, justAbove);
    EXPECT_NEAR(haze[0], kHaze.r * 255, 40) << "the haze lies along the horizon";
    const auto* sun = pixel(image, kWidth / 2, rowAt(kSunElevation - 20.0f));
    EXPECT_GT(sun[0], 240);
    EXPECT_LT(sun[2], 80) << "the sun's disc, in the sun's colour";
}

TEST_F(SkyTest, BelowTheHorizonIsHazeAndWithoutTheSkyTheBackground) {
    const RgbImage image = draw();
    const auto* below = pixel(image, kWidth / 4, rowAt(-4.0f));
    EXPECT_NEAR(below[0], kHaze.r * 255, 3);
    EXPECT_NEAR(below[2], kHaze.b * 255, 3);
    renderSettings(*world).sky.enabled = false;
    const RgbImage without = draw();  // kept: the pixel points into it
    const auto* off = pixel(without, kWidth / 4, rowAt(10.0f));
    EXPECT_EQ(off[0] + off[1] + off[2], 0) << "the camera's black background";
}

TEST_F(SkyTest, AChangeOfTheSkyShowsInTheNextFrames) {
    const int y = rowAt(20.0f);
    const int before = pixel(draw(), kWidth / 4, y)[2];
    renderSettings(*world).sky.zenith = Color::black();
    renderSettings(*world).sky.horizon = Color::black();
    const int after = pixel(draw(), kWidth / 4, y)[2];
    EXPECT_LT(after, before - 60) << "night falls";
}

TEST_F(SkyTest, ARenderTextureCameraSeesTheSameSky) {
    camera->backgroundColor = Color::red();
    camera->rect = {0, 0, 0.01f, 0.01f};  // out of the way of the texture's picture
    auto texture = makeRenderTexture("mirror", 64, 64);
    auto& mirror = world->scene().createObject("MirrorCam").addComponent<Camera>();
    mirror.targetTexture = texture;
    mirror.backgroundColor = Color::green();
    mirror.transform().setEulerAngles({-45.0f, 90.0f, 0.0f});  // up, away from the sun
    renderer->setOverlayDrawer([&](int w, int h) {
        ImGui::GetBackgroundDrawList()->AddImage(renderer->imguiTexture(*texture), {0, 0},
                                                 {float(w), float(h)});
    });
    draw(1);
    const RgbImage image = draw();  // kept: the pixel points into it
    const auto* p = pixel(image, kWidth / 2, kHeight / 2);
    EXPECT_GT(blueness(p), 80) << "sky, not the green background";
    EXPECT_LT(p[1], 200);
}

}  // namespace
