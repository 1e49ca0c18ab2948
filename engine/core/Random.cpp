#include "engine/core/Random.h"

namespace engine {

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Plain modulo over the raw generator keeps results the same on every standard library.
    std::uint32_t span = static_cast<std::uint32_t>(maxExclusive - min);
    return min + static_cast<int>(gen_() % span);
}

float Random::range(float min, float max) {
    float unit = static_cast<float>(gen_() >> 8) / static_cast<float>(1u << 24);
    return min + (max - min) * unit;
}

}  // namespace engine
