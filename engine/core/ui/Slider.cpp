/*
 * Clamps a slider's value to its range and turns it into a fraction of that range.
 */
#include "engine/core/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace engine {

void Slider::setValue(float value) {
    if (std::isnan(value)) return;
    // std::clamp needs its lower bound first, so a reversed range such as 10 to 0 is sorted to
    // 0..10.
    value_ = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float Slider::normalizedValue() const {
    if (minValue == maxValue) return 0.0f;
    return clamp01((value_ - minValue) / (maxValue - minValue));
}

}  // namespace engine
