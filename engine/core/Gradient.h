#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A colour that changes along 0..1, given by keys: a colour at a place. Between two keys the
// colour blends linearly (or holds the earlier key's colour in Fixed mode); before the first
// key and after the last it holds that key's colour. A gradient without keys is white.
class Gradient {
  public:
    enum class Mode { Blend, Fixed };
    struct Key {
        Color color;
        float time = 0.0f;  // 0 to 1
    };

    Gradient() = default;
    explicit Gradient(std::vector<Key> keys, Mode mode = Mode::Blend);

    // Keys are kept in order of time; places outside 0..1 are clamped into it, and a place
    // that is not a number reads as 0.
    void setKeys(std::vector<Key> keys);
    const std::vector<Key>& keys() const { return keys_; }
    Mode mode = Mode::Blend;

    // The colour at t, clamped to 0..1; a t that is not a number reads as 0.
    Color evaluate(float t) const;

  private:
    std::vector<Key> keys_;
};

}  // namespace engine
