#pragma once

#include <cstdint>

// The reward multiplier of the player's car: (c + 1) / 10 + 1 for catalogue car c, so 1.1 for
// car 0 up to 1.6 for car 5 (a tenth more from 10 on, as the reward tables were designed).
float carBonus(std::int32_t car);
