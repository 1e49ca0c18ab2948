/*
 * Sets values inside, beyond and below a slider's range, and NaN, and checks both the stored value
 * and its share of the range.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/World.h"
#include "engine/core/ui/Slider.h"

using namespace engine;

TEST(SliderTest, KeepsItsValueWithinTheRange) {
    World world;
    auto& bar = world.scene().createObject("RevBar").addComponent<Slider>();
    bar.minValue = 0.0f;
    bar.maxValue = 2000.0f;
    struct Case {
        float set, value, normalized;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c :
         {Case{500.0f, 500.0f, 0.25f}, Case{2500.0f, 2000.0f, 1.0f}, Case{-3.0f, 0.0f, 0.0f},
          Case{nan, 0.0f, 0.0f}, Case{1000.0f, 1000.0f, 0.5f}}) {
        bar.setValue(c.set);
        EXPECT_EQ(bar.value(), c.value) << c.set;
        EXPECT_FLOAT_EQ(bar.normalizedValue(), c.normalized) << c.set;
    }
    // The loop leaves the value at 1000 while both limits are now 0, so the share would otherwise
    // be computed with a zero divisor.
    bar.maxValue = bar.minValue;
    EXPECT_EQ(bar.normalizedValue(), 0.0f) << "an empty range divides by nothing";
}
