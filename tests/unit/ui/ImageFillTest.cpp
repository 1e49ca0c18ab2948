/*
 * Checks the geometry of partly filled images: clamping of the amount, the strip left by a
 * straight fill and the polygon of a radial one. An Image keeps its fill settings between calls,
 * and filledRect() and radialFan() derive the shape from them, so later steps in a test build on
 * values set earlier.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/ui/Image.h"

using namespace engine;

namespace {

TEST(ImageFill, AmountIsClampedToZeroToOne) {
    struct Case {
        float in, out;
    } cases[] = {{0.3f, 0.3f}, {-0.5f, 0.0f},    {1.0001f, 1.0f},  {250.0f, 1.0f},
                 {NAN, 0.0f},  {INFINITY, 1.0f}, {-INFINITY, 0.0f}};
    Image image;
    for (const Case& c : cases) {
        image.setFillAmount(c.in);
        EXPECT_EQ(image.fillAmount(), c.out) << c.in;
    }
}

TEST(ImageFill, LinearFillsGrowFromTheirOrigin) {
    // A quarter of 400 x 100 is 100 wide or 25 high. Filling from the right starts at 100 + 300 =
    // 400, from the bottom at 200 + 75 = 275, as y grows downwards. None ignores the amount.
    const Rect full{100, 200, 400, 100};
    struct Case {
        FillMethod method;
        int origin;
        Rect shown;
    } cases[] = {
        {FillMethod::Horizontal, 0, {100, 200, 100, 100}},  // from the left
        {FillMethod::Horizontal, 1, {400, 200, 100, 100}},  // from the right
        {FillMethod::Vertical, 0, {100, 275, 400, 25}},     // up from the bottom
        {FillMethod::Vertical, 1, {100, 200, 400, 25}},     // down from the top
        {FillMethod::None, 0, full},
    };
    Image image;
    image.setFillAmount(0.25f);
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillOrigin = c.origin;
        EXPECT_EQ(image.filledRect(full), c.shown)
            << static_cast<int>(c.method) << " origin " << c.origin;
    }
}

void expectNear(const std::vector<Vec2>& got, const std::vector<Vec2>& want) {
    // Stops here on different sizes, so the loop cannot index past the shorter list.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 1e-3f) << "point " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 1e-3f) << "point " << i;
    }
}

TEST(ImageFill, RadialFillSweepsFromItsOriginToTheCorners) {
    const Rect full{0, 0, 200, 100};  // centre (100, 50)
    Image image;
    image.fillMethod = FillMethod::Radial360;
    image.fillOrigin = 2;  // top
    image.setFillAmount(0.25f);
    // A quarter turn clockwise from the top: centre, top middle, the corner passed on the way,
    // then the middle of the right side.
    expectNear(image.radialFan(full), {{100, 50}, {100, 0}, {200, 0}, {200, 50}});

    image.fillClockwise = false;
    // An eighth of a turn ends on the corner although the rectangle is twice as wide as high, so
    // the sweep is measured in its proportions; a true 45 degrees would end at (50, 0). The corner
    // must appear once, not again as the end point.
    image.setFillAmount(0.125f);  // exactly to the top-left corner
    expectNear(image.radialFan(full), {{100, 50}, {100, 0}, {0, 0}});

    image.fillOrigin = 0;  // bottom, clockwise: towards the left side
    image.fillClockwise = true;
    image.setFillAmount(0.5f);
    // The fan holds the start at the bottom middle, both left corners and the end at the top
    // middle.
    expectNear(image.radialFan(full), {{100, 50}, {100, 100}, {0, 100}, {0, 0}, {100, 0}});

    image.setFillAmount(1.0f);
    EXPECT_EQ(image.radialFan(full).size(), 7u) << "centre, start, four corners, back to start";
    // Zero gives no points at all, not a lone centre.
    image.setFillAmount(0.0f);
    EXPECT_TRUE(image.radialFan(full).empty());
}

}  // namespace
