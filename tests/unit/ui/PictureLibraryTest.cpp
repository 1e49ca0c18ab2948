/*
 * Checks drawn pictures pixel by pixel, then the named store that hands them out. The painter
 * tests layer shapes given in units, take the finished picture and read single pixels, mostly
 * their alpha. The library tests register a drawing callback under a name and look it up again,
 * both on a standalone library and on the one a world owns.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/World.h"
#include "engine/core/ui/PictureLibrary.h"
#include "engine/core/ui/PicturePainter.h"

using namespace engine;

namespace {

std::uint8_t alphaAt(const Picture& p, int x, int y) {
    return p.alphaAt(x, y);
}

// A disc of radius 8.2 in a 20 x 20 picture, one pixel a unit.
Picture disc() {
    PicturePainter painter({20.0f, 20.0f}, 1.0f);
    painter.fill(shape::circle({10.0f, 10.0f}, 8.2f), Color::white());
    return painter.picture();
}

TEST(PicturePainterTest, ShapesCoverTheirInsideWithASoftEdge) {
    Picture p = disc();
    ASSERT_EQ(p.width, 20);
    // Stops the test on a wrong size, since the raw index further down relies on four bytes per
    // pixel in rows of 20.
    ASSERT_EQ(p.rgba.size(), 20u * 20u * 4u);
    EXPECT_EQ(alphaAt(p, 10, 10), 255) << "inside";
    EXPECT_EQ(alphaAt(p, 0, 0), 0) << "outside";
    // Pixel 17's centre is 0.7 inside the rim: covered. Pixel 18's is 0.3 outside: a pixel
    // is a unit wide, so a fifth of it is inside.
    EXPECT_EQ(alphaAt(p, 17, 10), 255);
    EXPECT_LT(alphaAt(p, 18, 10), 128);
    EXPECT_GT(alphaAt(p, 18, 10), 0);
    EXPECT_EQ(p.rgba[(10 * 20 + 10) * 4], 255) << "white";
}

TEST(PicturePainterTest, LayersBlendAndErasedPartsAreClear) {
    PicturePainter painter({10.0f, 10.0f}, 2.0f);
    // The second pair is half the size, so this plate covers all 10 x 10 units and the white box
    // only 3 to 7.
    painter.fill(shape::roundedBox({5, 5}, {5, 5}, 0), {0, 0, 0, 0.5f});
    painter.fill(shape::roundedBox({5, 5}, {2, 2}, 0), Color::white());
    painter.erase(shape::circle({0, 0}, 2.0f));
    Picture p = painter.picture();
    ASSERT_EQ(p.width, 20) << "two pixels a unit";
    // Pixel 16 has its centre at 8.25 units, on the plate but clear of the white box. Half of 255
    // is 127.5, which rounds up to 128.
    const std::uint8_t* plate = &p.rgba[(16 * 20 + 16) * 4];
    EXPECT_EQ(plate[0], 0);
    EXPECT_EQ(plate[3], 128) << "the half-clear plate";
    const std::uint8_t* symbol = &p.rgba[(10 * 20 + 10) * 4];
    EXPECT_EQ(symbol[0], 255);
    EXPECT_EQ(symbol[3], 255) << "white over the plate";
    EXPECT_EQ(alphaAt(p, 0, 0), 0) << "erased";
}

TEST(PicturePainterTest, SubtractedAndOutlinedShapesLeaveTheirHoles) {
    PicturePainter painter({20.0f, 20.0f}, 1.0f);
    // The outline reaches 1 unit to each side of radius 7, so the ring runs from 6 to 8. Pixel
    // (10, 3) lies about 6.5 from the centre, far enough in for full alpha.
    painter.fill(shape::outline(shape::circle({10, 10}, 7), 1.0f), Color::white());
    painter.fill(shape::subtract(shape::roundedBox({10, 10}, {3, 3}, 0),
                                 shape::segment({10, 5}, {10, 15}, 1.0f)),
                 Color::white());
    Picture p = painter.picture();
    EXPECT_EQ(alphaAt(p, 10, 3), 255) << "on the ring";
    EXPECT_EQ(alphaAt(p, 10, 5), 0) << "between ring and box";
    EXPECT_EQ(alphaAt(p, 8, 10), 255) << "the box";
    EXPECT_EQ(alphaAt(p, 10, 10), 0) << "cut by the stroke";
}

TEST(PicturePainterTest, PolygonsFillWhicheverWayTheyWind) {
    for (bool clockwise : {true, false}) {
        std::vector<Vec2> triangle{{2, 2}, {18, 2}, {10, 18}};
        // Swapping two corners of a triangle reverses its winding and keeps its area, so both
        // passes must give the same pixels.
        if (!clockwise) std::swap(triangle[0], triangle[2]);
        PicturePainter painter({20.0f, 20.0f}, 1.0f);
        painter.fill(shape::polygon(triangle), Color::white());
        Picture p = painter.picture();
        EXPECT_EQ(alphaAt(p, 10, 6), 255) << clockwise;
        // This pixel is within the triangle's bounding box but outside its slanted side, so
        // filling the box alone would fail here.
        EXPECT_EQ(alphaAt(p, 3, 16), 0) << clockwise;
    }
}

TEST(PictureLibraryTest, UnknownNamesFindNothing) {
    PictureLibrary library;
    library.add("Dot", {4, 4},
                [](PicturePainter& p) { p.fill(shape::circle(p.centre(), 1.0f), Color::white()); });
    EXPECT_TRUE(library.has("Dot"));
    EXPECT_EQ(library.find("Nothing"), nullptr);
    EXPECT_EQ(library.sizeOf("Nothing"), Vec2{});
    const Picture* dot = library.find("Dot");
    ASSERT_NE(dot, nullptr);
    // Equal addresses show that a second lookup returns the stored picture, not a new one.
    EXPECT_EQ(library.find("Dot"), dot) << "drawn once and kept";
}

TEST(PictureLibraryTest, TheWorldKeepsOneLibraryThatTheGameFills) {
    World world;
    PictureLibrary& library = PictureLibrary::of(world);
    EXPECT_EQ(&PictureLibrary::of(world), &library);
    EXPECT_TRUE(library.names().empty()) << "the engine brings no pictures of its own";
    library.add("Dot", {4, 4},
                [](PicturePainter& p) { p.fill(shape::circle(p.centre(), 1.0f), Color::white()); });
    // Asks the world again instead of using the local reference, so the added entry must be in the
    // world's own library.
    EXPECT_EQ(PictureLibrary::of(world).sizeOf("Dot"), (Vec2{4, 4}));
}

}  // namespace
