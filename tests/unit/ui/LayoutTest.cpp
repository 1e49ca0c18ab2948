/*
 * Lays out widgets under a canvas and checks the resulting pixel rectangles at two screen sizes,
 * then tests the scale formula and two edge cases separately. The sized test sets the screen
 * first, describes its widgets in reference units and reads the rectangles last. Expected numbers
 * are therefore reference positions and sizes multiplied by the canvas scale.
 */
#include "unit/ui/UiFixture.h"

namespace uitest {
namespace {

struct LayoutCase {
    const char* name;
    int width, height;
    Rect topLeft, bottomRight, centre, inset, lowerHalfOfBottomRight;
};

class LayoutTest : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, WidgetsKeepTheirPlaceAtEveryScreenSize) {
    const LayoutCase& c = GetParam();
    world.service<Screen>().setSize(c.width, c.height);

    GameObject& topLeft = widget("tl", {0, 0}, {20, 30}, {100, 50});
    // The widget's own far corner sits 20 units in from the screen's: 1280 - 20 - 200 = 1060 and
    // 720 - 20 - 100 = 600.
    GameObject& bottomRight = widget("br", {1, 1}, {-20, -20}, {200, 100});
    GameObject& centre = widget("c", {0.5f, 0.5f}, {0, 0}, {100, 100});
    GameObject& inset = world.scene().createObject("inset", &canvasObject);
    auto& insetRt = inset.addComponent<RectTransform>();
    insetRt.stretchToParent();
    // On a stretched widget this is added to the parent's size: 1280 - 40 = 1240, with 20 lost on
    // each side.
    insetRt.sizeDelta = {-40, -40};
    GameObject& half = world.scene().createObject("half", &bottomRight);
    auto& halfRt = half.addComponent<RectTransform>();
    halfRt.stretchToParent();
    // Moving the top anchor to the middle leaves the lower half, since y grows downwards: 600 +
    // 100 / 2 = 650, height 50.
    halfRt.anchorMin = {0, 0.5f};

    auto rectOf = [](GameObject& o) { return o.getComponent<RectTransform>()->screenRect(); };
    EXPECT_EQ(rectOf(topLeft), c.topLeft);
    EXPECT_EQ(rectOf(bottomRight), c.bottomRight);
    EXPECT_EQ(rectOf(centre), c.centre);
    EXPECT_EQ(rectOf(inset), c.inset);
    EXPECT_EQ(rectOf(half), c.lowerHalfOfBottomRight);
}

INSTANTIATE_TEST_SUITE_P(Screens, LayoutTest,
                         ::testing::Values(LayoutCase{"reference",
                                                      1280,
                                                      720,
                                                      {20, 30, 100, 50},
                                                      {1060, 600, 200, 100},
                                                      {590, 310, 100, 100},
                                                      {20, 20, 1240, 680},
                                                      {1060, 650, 200, 50}},
                                           LayoutCase{"fullHd",
                                                      1920,
                                                      1080,
                                                      {30, 45, 150, 75},
                                                      {1590, 900, 300, 150},
                                                      {885, 465, 150, 150},
                                                      {30, 30, 1860, 1020},
                                                      {1590, 975, 300, 75}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasScale, BlendsWidthAndHeightInLogSpace) {
    struct Case {
        Vec2 screen;
        float match, scale;
    } cases[] = {
        {{1280, 720}, 0.5f, 1.0f},  {{2560, 1080}, 0.0f, 2.0f},
        {{2560, 1080}, 1.0f, 1.5f}, {{2560, 1080}, 0.5f, std::sqrt(3.0f)},
        {{640, 1440}, 0.5f, 1.0f},  // half as wide, twice as tall
        {{1280, 720}, 7.0f, 1.0f},  // match clamped
    };
    // Ratios 2 and 1.5 at match 0.5 give sqrt(2 * 1.5). Ratios 0.5 and 2 cancel to 1, where a
    // plain average would give 1.25.
    for (const Case& c : cases)
        EXPECT_NEAR(Canvas::scaleFor(c.screen, {1280, 720}, c.match), c.scale, 1e-5f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

TEST_F(UiFixture, WidgetUnderNoCanvasHasNoScreenRect) {
    GameObject& loose = world.scene().createObject("loose");
    auto& rt = loose.addComponent<RectTransform>();
    EXPECT_EQ(rt.screenRect(), Rect{});
}

TEST_F(UiFixture, ZeroSizedScreenIsKeptAtOnePixel) {
    world.service<Screen>().setSize(0, -5);
    EXPECT_EQ(world.service<Screen>().size(), (Vec2{1, 1}));
    EXPECT_GT(canvasObject.getComponent<Canvas>()->scaleFactor(), 0.0f);
}

}  // namespace
}  // namespace uitest
