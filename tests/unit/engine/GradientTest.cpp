/*
 * Checks colour lookup on a gradient: keys are put in time order, places between two keys are
 * blended linearly or held in fixed mode, and places outside them take the nearest end key.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Gradient.h"

using engine::Color;
using engine::Gradient;

namespace {

void expectColor(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

// Night blue at midnight, orange at 06:00, white at noon, given out of order.
const Gradient kDay({{{1, 1, 1, 1}, 0.5f}, {{0, 0, 0.2f, 1}, 0.0f}, {{1, 0.5f, 0, 1}, 0.25f}});

TEST(Gradient, BlendsBetweenKeysGivenInAnyOrder) {
    expectColor(kDay.evaluate(0.0f), {0, 0, 0.2f, 1});
    // 0.125 is half-way between the keys at 0 and 0.25, so red is (0 + 1) / 2 = 0.5 and blue (0.2
    // + 0) / 2 = 0.1.
    expectColor(kDay.evaluate(0.125f), {0.5f, 0.25f, 0.1f, 1});
    expectColor(kDay.evaluate(0.25f), {1, 0.5f, 0, 1});
    expectColor(kDay.evaluate(0.375f), {1, 0.75f, 0.5f, 1});
}

TEST(Gradient, HoldsTheEndKeysOutsideThemAndClampsThePlace) {
    expectColor(kDay.evaluate(0.9f), {1, 1, 1, 1});
    expectColor(kDay.evaluate(7.0f), {1, 1, 1, 1});
    expectColor(kDay.evaluate(-1.0f), {0, 0, 0.2f, 1});
    // A place that is not a number is treated as 0.
    expectColor(kDay.evaluate(std::nanf("")), {0, 0, 0.2f, 1});
    // A lone key at 0.5 also colours the places before it.
    Gradient late({{{1, 0, 0, 1}, 0.5f}});
    expectColor(late.evaluate(0.1f), {1, 0, 0, 1});
}

TEST(Gradient, FixedModeHoldsEachKeyUntilTheNext) {
    Gradient steps({{{1, 0, 0, 1}, 0.0f}, {{0, 1, 0, 1}, 0.5f}}, Gradient::Mode::Fixed);
    // No blending: 0.49 is still fully red, and the change comes exactly at the key.
    expectColor(steps.evaluate(0.49f), {1, 0, 0, 1});
    expectColor(steps.evaluate(0.5f), {0, 1, 0, 1});
}

TEST(Gradient, AKeyPlacedAtNotANumberCountsAsTheStart) {
    Gradient g({{{1, 0, 0, 1}, std::nanf("")}, {{0, 0, 1, 1}, 1.0f}});
    // Comparisons with NaN are false, so such a key would have no proper place in the order; it is
    // stored as 0.
    EXPECT_EQ(g.keys().front().time, 0.0f);
    expectColor(g.evaluate(0.0f), {1, 0, 0, 1});
    expectColor(g.evaluate(0.5f), {0.5f, 0, 0.5f, 1});
}

TEST(Gradient, WithoutKeysItIsWhite) {
    expectColor(Gradient().evaluate(0.3f), Color::white());
}

}  // namespace
