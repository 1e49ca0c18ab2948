#pragma once

#include <cstdint>

namespace engine {
class KeyStore;
}

// Levels and streak days are 32-bit keys, as coins are: sums that would pass the largest value
// stop at it, and those that would go below the smallest stop there, instead of wrapping round.
// Coins themselves move through coins::add.
std::int32_t saturatingAdd(std::int32_t value, std::int64_t amount);

// The level as the player sees it: "Level" + 1, without overflow.
std::int64_t displayedLevel(const engine::KeyStore& keys);
