/*
 * Turns a car number into a reward factor: car 8 gives 1.9, car 9 gives 3.
 */
#include "missions/CarBonus.h"

namespace {
constexpr float kStep = 10.0f;
}

float carBonus(std::int32_t car) {
    const float n = static_cast<float>(car) + 1.0f;
    return n < kStep ? n / kStep + 1.0f : n / kStep + 2.0f;
}
