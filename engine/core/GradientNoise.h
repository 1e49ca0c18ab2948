#pragma once

#include <cstdint>

namespace engine {

// Smooth one-dimensional gradient (Perlin) noise: a value in about [-1, 1] that changes
// gradually with x and is 0 at every whole x. The same seed gives the same curve.
class GradientNoise {
  public:
    explicit GradientNoise(std::uint32_t seed = 0) : seed_(seed) {}

    float sample(float x) const;

  private:
    // The slope at lattice point i, in [-1, 1].
    float gradient(std::int32_t i) const;

    std::uint32_t seed_;
};

}  // namespace engine
