#include "state/Progress.h"

#include <algorithm>
#include <limits>

#include "engine/core/KeyStore.h"
#include "state/Keys.h"

std::int32_t saturatingAdd(std::int32_t value, std::int64_t amount) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Both fit in 64 bits with room: an amount beyond 2^62 is clamped first.
    constexpr std::int64_t kFar = std::int64_t{1} << 62;
    std::int64_t sum = value + std::clamp(amount, -kFar, kFar);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max()));
}

std::int64_t displayedLevel(const engine::KeyStore& keys) {
    return std::int64_t{keys.getInt(keys::Level)} + 1;
}

void addCoins(engine::KeyStore& keys, std::int64_t amount) {
    keys.setInt(keys::Coins, saturatingAdd(keys.getInt(keys::Coins), amount));
}
