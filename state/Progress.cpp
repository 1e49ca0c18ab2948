/*
 * Hands the clamped sum to the coin arithmetic, and widens the level to 64 bits before adding one.
 */
#include "state/Progress.h"

#include "engine/core/KeyStore.h"
#include "state/CoinBalance.h"
#include "state/Keys.h"

std::int32_t saturatingAdd(std::int32_t value, std::int64_t amount) {
    return coins::saturatingSum(value, amount);
}

std::int64_t displayedLevel(const engine::KeyStore& keys) {
    return std::int64_t{keys.getInt(keys::Level)} + 1;
}
