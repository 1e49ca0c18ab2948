#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's only source of random numbers; seeded, never from the clock, so runs repeat.
class Random {
  public:
    explicit Random(std::uint32_t seed = 12345) : gen_(seed) {}
    void seed(std::uint32_t s) { gen_.seed(s); }
    // Whole number in [min, maxExclusive).
    int range(int min, int maxExclusive);
    // Float in [min, max].
    float range(float min, float max);
    float value() { return range(0.0f, 1.0f); }

  private:
    std::mt19937 gen_;
};

}  // namespace engine
