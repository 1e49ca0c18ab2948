// How the 3D scene's picture reaches the window when a preset draws it apart (smaller than the
// window on "low", with several samples a pixel on "high"): over the whole window, the right
// way up, where the scene drawn straight onto the window puts it, and with its own colours.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

#include "RenderFixture.h"
#include "engine/platform/RenderPreset.h"

using namespace engine;

namespace {

using ScenePictureTest = RenderFixture;

// "high" with one sample a pixel: the scene straight onto the window, the picture to match.
RenderPreset straightOntoTheWindow() {
    RenderPreset preset = *presetNamed("high");
    preset.multisamples = 0;
    return preset;
}

struct Extent {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

Extent extentOf(const RgbImage& image, const PixelTest& test) {
    Extent e;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const auto* p = &image.pixels[(size_t(y) * image.width + x) * 3];
            if (!test(p[0], p[1], p[2])) continue;
            e.left = std::min(e.left, x);
            e.right = std::max(e.right, x);
            e.top = std::min(e.top, y);
            e.bottom = std::max(e.bottom, y);
        }
    return e;
}

const unsigned char* pixel(const RgbImage& image, int x, int y) {
    return &image.pixels[(size_t(y) * image.width + x) * 3];
}

bool isBlueAt(const RgbImage& image, int x, int y) {
    const auto* p = pixel(image, x, y);
    return isBlue(p[0], p[1], p[2]);
}

// A red box up and right, a green one down and left, in front of a blue background.
class TwoBoxes : public ScenePictureTest {
  protected:
    RgbImage drawOn(const RenderPreset& preset) {
        world = std::make_unique<World>();
        world->log().setEcho(false);
        world->addSystem(*renderer);
        renderer->setPreset(preset);
        addCamera().backgroundColor = Color::blue();
        addBox("up right", {1.5f, 1.0f, 6}, Color::red());
        addBox("down left", {-1.5f, -1.0f, 6}, Color::green());
        return draw();
    }
    // A black frame, so that a picture that never reaches the window cannot pass for the one
    // drawn before.
    void drawNothing() {
        world = std::make_unique<World>();
        world->log().setEcho(false);
        world->addSystem(*renderer);
        renderer->setPreset(straightOntoTheWindow());
        addCamera();
        draw();
    }
};

TEST_F(TwoBoxes, EachPresetShowsTheSceneWhereItIsDrawnOverTheWholeWindow) {
    const RgbImage straight = drawOn(straightOntoTheWindow());
    const Extent red = extentOf(straight, isRed), green = extentOf(straight, isGreen);
    ASSERT_GT(red.left, kWidth / 2);
    ASSERT_LT(red.bottom, kHeight / 2);
    for (const char* name : {"low", "high"}) {
        drawNothing();
        const RgbImage image = drawOn(*presetNamed(name));
        ASSERT_EQ(image.width, kWidth);
        ASSERT_EQ(image.height, kHeight);
        // The smaller picture's pixels are a little over two of the window's: its edges may
        // land one of those off.
        const int slack = std::string(name) == "low" ? 3 : 1;
        const std::pair<PixelTest, Extent> boxes[] = {{isRed, red}, {isGreen, green}};
        for (const auto& [test, expected] : boxes) {
            const Extent e = extentOf(image, test);
            EXPECT_NEAR(e.left, expected.left, slack) << name;
            EXPECT_NEAR(e.right, expected.right, slack) << name;
            EXPECT_NEAR(e.top, expected.top, slack) << name;
            EXPECT_NEAR(e.bottom, expected.bottom, slack) << name;
        }
        // The background reaches every edge of the window: no border is left undrawn.
        for (int x = 0; x < kWidth; ++x)
            for (int y : {0, kHeight - 1}) ASSERT_TRUE(isBlueAt(image, x, y)) << name << " " << x;
        for (int y = 0; y < kHeight; ++y)
            for (int x : {0, kWidth - 1}) ASSERT_TRUE(isBlueAt(image, x, y)) << name << " " << y;
    }
}

// The same through OpenGL ES, whose frame buffer copies are stricter about samples.
class TwoBoxesOnGlEs : public TwoBoxes {
  protected:
    static void SetUpTestSuite() {
        window = new SdlWindow({"render test", kWidth, kHeight, false, true});
        static Log log;
        renderer = new OgreRenderer(*window, *presetNamed("high"), log, RenderApi::GLES2);
    }
};

TEST_F(TwoBoxesOnGlEs, HighShowsItsSamplesResolvedTheRightWayUp) {
    const RgbImage straight = drawOn(straightOntoTheWindow());
    drawNothing();
    const RgbImage high = drawOn(*presetNamed("high"));
    for (const PixelTest& test : {PixelTest(isRed), PixelTest(isGreen)}) {
        const ColourSpot expected = find(straight, test), seen = find(high, test);
        ASSERT_GT(expected.count, 100);
        EXPECT_NEAR(seen.count, expected.count, expected.count / 20);
        EXPECT_NEAR(seen.x, expected.x, 1.0f);
        EXPECT_NEAR(seen.y, expected.y, 1.0f);
    }
    EXPECT_TRUE(isBlueAt(high, 0, 0));
    EXPECT_TRUE(isBlueAt(high, kWidth - 1, kHeight - 1));
}

TEST_F(ScenePictureTest, HighShowsThePixelsTheSceneDrawsSmoothingOnlyTheEdges) {
    const Color grey{0.3f, 0.55f, 0.8f, 1.0f};  // unlit: every channel between black and white
    auto drawOn = [&](const RenderPreset& preset) {
        world = std::make_unique<World>();
        world->log().setEcho(false);
        world->addSystem(*renderer);
        renderer->setPreset(preset);
        addCamera();
        addBox("box", {0, 0, 3}, grey).transform().setEulerAngles({0, 0, 20});
        return draw();
    };
    const RgbImage straight = drawOn(straightOntoTheWindow());
    const RgbImage high = drawOn(*presetNamed("high"));
    ASSERT_EQ(high.pixels.size(), straight.pixels.size());
    int differing = 0, inside = 0;
    for (size_t i = 0; i < high.pixels.size(); i += 3) {
        int most = 0;
        for (int c = 0; c < 3; ++c)
            most = std::max(most, std::abs(high.pixels[i + c] - straight.pixels[i + c]));
        differing += most > 1;
        inside += straight.pixels[i + 2] > 150;
    }
    ASSERT_GT(inside, 3000);  // the box is about 70 pixels a side
    EXPECT_GT(differing, 0) << "four samples a pixel soften the edges";
    // Only its outline, a few hundred pixels, may differ; the inside and the black around it
    // are the scene's own colours.
    EXPECT_LT(differing, 700);
    const auto* centre = pixel(high, kWidth / 2, kHeight / 2);
    const auto* expected = pixel(straight, kWidth / 2, kHeight / 2);
    EXPECT_NEAR(centre[0], expected[0], 1);
    EXPECT_NEAR(centre[1], expected[1], 1);
    EXPECT_NEAR(centre[2], expected[2], 1);
}

}  // namespace
