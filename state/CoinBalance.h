#pragma once

#include <cstdint>

namespace engine {
class KeyStore;
}

// The player's coins ("Coins") as every reward and purchase moves them. The balance is a
// 32-bit whole number: a sum beyond its range stops at the range's end instead of wrapping
// round to a balance of the other sign.
namespace coins {

// a + b, held within the 32-bit range.
std::int32_t saturatingSum(std::int32_t a, std::int64_t b);
// Adds amount (a purchase passes a negative one) and returns the new balance.
std::int32_t add(engine::KeyStore& keys, std::int64_t amount);

}  // namespace coins
