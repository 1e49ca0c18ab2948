/*
 * Samples the sky's colour in chosen directions and checks the gradient, the sun's glow and the
 * edge of its disc. Directions come from azimuth and elevation angles, and every check goes
 * through colourToward, so no world or renderer is needed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/render/Sky.h"

using namespace engine;

namespace {

constexpr Color kZenith{0.1f, 0.2f, 0.9f, 1}, kHorizon{0.5f, 0.6f, 0.8f, 1},
    kHaze{0.8f, 0.8f, 0.7f, 1}, kSunColour{1.0f, 0.5f, 0.2f, 1};

Sky sky() {
    Sky s;
    s.enabled = true;
    s.zenith = kZenith;
    s.horizon = kHorizon;
    s.haze = kHaze;
    s.sun = kSunColour;
    return s;
}

// Turns angles in degrees into a unit vector with y up: azimuth 0 looks along +z and 90 along +x,
// so at(90, 0) is about {1, 0, 0}.
Vec3 at(float azimuthDegrees, float elevationDegrees) {
    const float a = azimuthDegrees * kDegToRad, e = elevationDegrees * kDegToRad;
    return {std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)};
}

// Alpha is not compared; a tolerance of 0 demands the same red, green and blue.
void expectNear(Color got, Color want, float tolerance, const char* where) {
    EXPECT_NEAR(got.r, want.r, tolerance) << where;
    EXPECT_NEAR(got.g, want.g, tolerance) << where;
    EXPECT_NEAR(got.b, want.b, tolerance) << where;
}

const Vec3 kSunBehind = at(180.0f, 2.0f);  // low: its glow does not reach overhead

TEST(SkyTest, RunsFromTheHazeAtTheHorizonToTheZenithOverhead) {
    const Sky s = sky();
    expectNear(s.colourToward({0, 1, 0}, kSunBehind), kZenith, 0.01f, "overhead");
    expectNear(s.colourToward(at(0, 0.1f), kSunBehind), kHaze, 0.03f, "at the horizon");
    expectNear(s.colourToward(at(0, -20), kSunBehind), kHaze, 0.0f, "below the horizon");
    // Blue minus red runs from -0.1 in the haze to 0.8 at the zenith, so -1 lets the first sample
    // pass.
    float last = -1.0f;
    for (float e : {1.0f, 5.0f, 15.0f, 40.0f, 80.0f}) {
        const Color c = s.colourToward(at(0, e), kSunBehind);
        EXPECT_GT(c.b - c.r, last) << "bluer higher up, at " << e;
        last = c.b - c.r;
    }
}

TEST(SkyTest, TheSunShowsItsDiscAndBrightensTheSkyRoundIt) {
    const Sky s = sky();
    const Vec3 sun = at(40, 20);
    expectNear(s.colourToward(sun, sun), kSunColour, 0.01f, "the disc");
    // Both samples have the sun's elevation, where the gradient is equal; 10 and 180 degrees of
    // azimuth from the sun, they differ by the glow alone.
    const float nearSun = s.colourToward(at(50, 20), sun).r;
    const float awayFromSun = s.colourToward(at(-140, 20), sun).r;
    EXPECT_GT(nearSun, awayFromSun + 0.1f) << "the glow";
    Sky night = s;
    night.sun = Color::black();
    expectNear(night.colourToward(at(50, 20), sun), night.colourToward(at(-140, 20), sun), 1e-4f,
               "no sun light, no glow");
}

TEST(SkyTest, TheDiscHasASoftEdge) {
    // A black sky without glow shows the disc alone.
    Sky s;
    s.zenith = s.horizon = s.haze = Color::black();
    s.sun = Color::white();
    s.sunGlow = 0.0f;
    s.sunRadius = 2.0f;
    const Vec3 sun = at(0, 30);
    float last = 1.0f;
    int between = 0;
    // Steps in azimuth at elevation 30 shrink by cos 30, so 2.5 degrees here is only about 2.17
    // degrees away from the sun.
    for (float off = 0.0f; off <= 2.5f; off += 0.1f) {
        const float r = s.colourToward(at(off, 30), sun).r;
        EXPECT_LE(r, last + 1e-5f) << off;
        // Adds 1 for each sample that is neither full sun nor black; a hard edge would leave the
        // count near 0.
        between += r > 0.02f && r < 0.98f;
        last = r;
    }
    EXPECT_EQ(last, 0.0f) << "outside the disc";
    EXPECT_GT(between, 3) << "fades over several tenths of a degree, not at once";
}

}  // namespace
