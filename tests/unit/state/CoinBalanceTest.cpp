/*
 * Checks that coin sums stay within the 32-bit range: saturatingSum() clamps a balance plus a
 * 64-bit amount, and add() stores such a sum under "Coins" and returns it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/core/KeyStore.h"
#include "state/CoinBalance.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kHuge = std::numeric_limits<std::int64_t>::max();

TEST(CoinBalanceTest, SumsStopAtTheEndsOfTheRangeInsteadOfWrapping) {
    struct Case {
        std::int32_t balance;
        std::int64_t amount;
        std::int32_t expected;
    };
    // The sum has to be formed in more than 32 bits: kMax - 10 + 634 lies 624 above the top and
    // gives kMax. -kHuge - 1 is the lowest 64-bit value.
    for (Case c : {Case{100, 634, 734}, Case{734, -734, 0}, Case{kMax - 10, 634, kMax},
                   Case{kMax, 1, kMax}, Case{kMin + 5, -10, kMin}, Case{0, kHuge, kMax},
                   Case{0, -kHuge - 1, kMin}, Case{kMax, -kHuge, kMin}, Case{kMin, kHuge, kMax}})
        EXPECT_EQ(coins::saturatingSum(c.balance, c.amount), c.expected)
            << c.balance << " + " << c.amount;
}

TEST(CoinBalanceTest, AddingWritesTheNewBalance) {
    engine::KeyStore keys;
    EXPECT_EQ(coins::add(keys, 634), 634) << "a missing balance is 0";
    // 3300 more would pass the top by 3200.
    keys.setInt("Coins", kMax - 100);
    EXPECT_EQ(coins::add(keys, 3300), kMax);
    EXPECT_EQ(keys.getInt("Coins"), kMax);
}

}  // namespace
