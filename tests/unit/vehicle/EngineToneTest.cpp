/*
 * Samples EngineTone::at over revs and gas to check that pitch and volume rise strictly with revs,
 * stay within their limits, and that bad inputs act like the nearest valid ones.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "vehicle/EngineTone.h"

namespace {

TEST(EngineToneTest, PitchRisesWithTheRevsAndLoudnessWithRevsAndGas) {
    for (float gas : {0.0f, 0.5f, 1.0f}) {
        EngineTone last = EngineTone::at(0.0f, gas);
        // Adding 0.1f repeatedly ends just above 1, so a bound of exactly 1.0f would skip the
        // full-revs sample.
        for (float revs = 0.1f; revs <= 1.001f; revs += 0.1f) {
            EngineTone now = EngineTone::at(revs, gas);
            EXPECT_GT(now.pitch, last.pitch) << revs;
            EXPECT_GT(now.volume, last.volume) << revs;
            last = now;
        }
    }
    EXPECT_GT(EngineTone::at(0.5f, 1.0f).volume, EngineTone::at(0.5f, 0.0f).volume);
    EXPECT_EQ(EngineTone::at(0.0f, 0.0f).pitch, EngineTone::kIdlePitch);
    EXPECT_EQ(EngineTone::at(1.0f, 0.0f).pitch, EngineTone::kLimitPitch);
    EXPECT_LE(EngineTone::at(1.0f, 1.0f).volume, 1.0f);
}

TEST(EngineToneTest, InputsOutsideTheRangeAreClamped) {
    struct Case {
        float revs, gas, asRevs, asGas;
    };
    // NaN must act as 0; if it leaked into a result, EXPECT_EQ would fail, since NaN equals
    // nothing.
    for (Case c : {Case{-1, -1, 0, 0}, Case{2, 3, 1, 1}, Case{NAN, NAN, 0, 0}}) {
        EngineTone got = EngineTone::at(c.revs, c.gas), want = EngineTone::at(c.asRevs, c.asGas);
        EXPECT_EQ(got.pitch, want.pitch) << c.revs;
        EXPECT_EQ(got.volume, want.volume) << c.revs;
    }
}

}  // namespace
