/*
 * Checks RacingLine on two closed tracks, a circle and a rounded square, both driven clockwise,
 * and on a list too short to make a track. The tests hand it waypoints, half width and margin,
 * then ask by distance along the lap, s, for points, offsets and curvature. Offsets are positive
 * to the right of the centre, and nearest turns a position back into an s that the other queries
 * take.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vehicle/RacingLine.h"

using engine::Vec3;

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kHalfWidth = 7.0f;
constexpr float kMargin = 1.5f;

std::vector<Vec3> circle(float radius, int points) {
    std::vector<Vec3> w;
    for (int i = 0; i < points; ++i) {
        // The angle starts at +z and turns towards +x, which is clockwise from above. Dividing by
        // points, not points - 1, stops the last point one step short of the first, so no waypoint
        // is given twice.
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(points);
        w.push_back({radius * std::sin(a), 0.0f, radius * std::cos(a)});
    }
    return w;
}

// A 200 m square with its corners rounded to a radius of 30 m, driven clockwise seen from
// above (north up the west side first).
std::vector<Vec3> square() {
    constexpr float kRound = 30.0f;
    const Vec3 corners[] = {{0, 0, 200}, {200, 0, 200}, {200, 0, 0}, {0, 0, 0}};
    std::vector<Vec3> w;
    for (int c = 0; c < 4; ++c) {
        const Vec3 before = corners[(c + 3) % 4], at = corners[c], after = corners[(c + 1) % 4];
        const Vec3 in = (at - before).normalized(), out = (after - at).normalized();
        // For the first corner, (0, 0, 200), in is +z and out is +x, so the centre is (30, 0, 170)
        // and the three points are (0, 0, 170), about (8.8, 0, 191.2) and (30, 0, 200).
        const Vec3 centre = at - in * kRound + out * kRound;
        for (int k = 0; k <= 2; ++k) {
            const float a = 0.5f * kPi * static_cast<float>(k) / 2.0f;
            w.push_back(centre - out * (kRound * std::cos(a)) + in * (kRound * std::sin(a)));
        }
    }
    return w;
}

// Curvature of the centre, measured from three of its points a few metres apart.
float centreCurvature(const RacingLine& line, float s) {
    const Vec3 a = line.centreAt(s - 6), b = line.centreAt(s), c = line.centreAt(s + 6);
    const float sides = engine::distance(a, b) * engine::distance(b, c) * engine::distance(a, c);
    // The cross product is twice the triangle's area, and four times the area over the product of
    // the sides is one over the radius of the circle through the points.
    return 2.0f * engine::cross(b - a, c - a).magnitude() / sides;
}

// A circle bends the same everywhere: there is no corner to cut, and the line goes round at
// one radius, its bend that of the circle.
TEST(RacingLineTest, ACircleKeepsItsLengthAndItsBend) {
    const float radius = 100.0f;
    RacingLine line(circle(radius, 16), kHalfWidth, kMargin);
    ASSERT_FALSE(line.empty());
    EXPECT_NEAR(line.length(), 2.0f * kPi * radius, 0.01f * 2.0f * kPi * radius);
    const float lineRadius = engine::distance(line.racingAt(0.0f), Vec3::zero());
    EXPECT_LE(std::abs(lineRadius - radius), kHalfWidth - kMargin + 0.1f);
    for (float s = 0.0f; s < line.length(); s += 25.0f) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(engine::distance(line.centreAt(s), Vec3::zero()), radius, 0.5f);
        EXPECT_NEAR(engine::distance(line.racingAt(s), Vec3::zero()), lineRadius, 0.3f);
        EXPECT_NEAR(line.curvatureAt(s), 1.0f / lineRadius, 0.05f / lineRadius);
    }
}

// Driven clockwise seen from above, the inside of every corner is on the right.
TEST(RacingLineTest, TheLineCutsTheCornersWithinTheTrackAndBendsLessThanTheCentre) {
    RacingLine line(square(), kHalfWidth, kMargin);
    float sharpestCentre = 0.0f, sharpestLine = 0.0f;
    for (float s = 0.0f; s < line.length(); s += 1.0f) {
        EXPECT_LE(std::abs(line.offsetAt(s)), kHalfWidth - kMargin + 1e-3f) << s;
        sharpestCentre = std::max(sharpestCentre, centreCurvature(line, s));
        sharpestLine = std::max(sharpestLine, line.curvatureAt(s));
    }
    EXPECT_LT(sharpestLine, 0.7f * sharpestCentre) << "a wider, faster arc through each corner";
    // This point lies next to the middle waypoint of the first corner, where the offset should
    // come close to its limit of 7 - 1.5 = 5.5 m.
    const float corner = line.nearest({9, 0, 191}, 0, -1);
    EXPECT_NEAR(line.offsetAt(corner), kHalfWidth - kMargin, 0.5f) << "the apex, inside";
    const float middle = line.nearest({0, 0, 100}, 0, -1);
    EXPECT_LT(line.offsetAt(middle), 0.0f) << "out wide between the corners";
}

TEST(RacingLineTest, APointBesideTheTrackIsFoundWhereItIsAndOnItsSide) {
    RacingLine line(square(), kHalfWidth, kMargin);
    for (float s : {10.0f, 150.0f, 333.0f, line.length() - 3.0f}) {
        for (float side : {-4.0f, 3.0f}) {
            SCOPED_TRACE(testing::Message() << s << " " << side);
            const Vec3 p = line.centreAt(s) + line.rightAt(s) * side;
            const float global = line.nearest(p, 0, -1);
            // The 10 m shift keeps a small miss clear of the lap's seam: 0.2 m short gives 9.8,
            // where wrapping the bare difference would give almost a whole lap.
            EXPECT_NEAR(line.wrap(global - s + 10.0f), 10.0f, 0.5f);
            EXPECT_NEAR(line.nearest(p, s + 8.0f, 30.0f), global, 1e-3f) << "near the last place";
            EXPECT_NEAR(line.lateral(p, global), side, 0.1f);
        }
    }
}

TEST(RacingLineTest, FewerThanThreeWaypointsMakeNoLine) {
    RacingLine line({{0, 0, 0}, {0, 0, 50}}, kHalfWidth, kMargin);
    EXPECT_TRUE(line.empty());
    EXPECT_EQ(line.length(), 0.0f);
    EXPECT_EQ(line.nearest({1, 0, 1}, 0, -1), 0.0f);
}

}  // namespace
