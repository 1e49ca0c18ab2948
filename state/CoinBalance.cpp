#include "state/CoinBalance.h"

#include <algorithm>
#include <limits>

#include "engine/core/KeyStore.h"
#include "state/Keys.h"

namespace coins {

std::int32_t saturatingSum(std::int32_t a, std::int64_t b) {
    using Limits = std::numeric_limits<std::int32_t>;
    constexpr std::int64_t lowest = Limits::min(), highest = Limits::max();
    // b alone may be near the 64-bit ends: clamp it first, so the sum itself cannot overflow.
    const std::int64_t sum = std::int64_t{a} + std::clamp(b, lowest - highest, highest - lowest);
    return static_cast<std::int32_t>(std::clamp(sum, lowest, highest));
}

std::int32_t add(engine::KeyStore& keys, std::int64_t amount) {
    const std::int32_t balance = saturatingSum(keys.getInt(keys::Coins), amount);
    keys.setInt(keys::Coins, balance);
    return balance;
}

}  // namespace coins
