/*
 * Checks a curve built from points: it meets them whatever order they come in, stays flat beyond
 * both ends, reads 0 when it has no points, and rises with matching slopes.
 */
#include <gtest/gtest.h>

#include "engine/core/SmoothCurve.h"

using engine::SmoothCurve;

TEST(SmoothCurve, PassesThroughItsPointsAndHoldsBeyondThem) {
    SmoothCurve curve({{2, 1}, {0, 0}, {3, 3}, {1, 0.5f}});  // in any order
    for (auto [x, y] : {std::pair{0.0f, 0.0f}, {1.0f, 0.5f}, {2.0f, 1.0f}, {3.0f, 3.0f}})
        EXPECT_FLOAT_EQ(curve.at(x), y) << x;
    EXPECT_FLOAT_EQ(curve.at(-5), 0.0f);
    EXPECT_FLOAT_EQ(curve.at(9), 3.0f);
    EXPECT_FLOAT_EQ(SmoothCurve().at(1), 0.0f);
}

TEST(SmoothCurve, RisesSmoothlyBetweenRisingPoints) {
    SmoothCurve curve({{0, 0}, {1, 1}, {2, 4}});
    float last = curve.at(0);
    // Steps of 0.05 walk both segments, so a dip or a flat stretch between rising points fails
    // here, with its x printed.
    for (float x = 0.05f; x <= 2.0f; x += 0.05f) {
        float y = curve.at(x);
        EXPECT_GT(y, last) << x;
        last = y;
    }
    // Smooth through a point: the slopes just before and after it agree.
    float before = (curve.at(1) - curve.at(0.999f)) / 0.001f;
    float after = (curve.at(1.001f) - curve.at(1)) / 0.001f;
    EXPECT_NEAR(before, after, 0.05f);
}
