/*
 * Keeps colour keys sorted by time and evaluates the colour between the two keys around a place.
 */
#include "engine/core/Gradient.h"

#include <algorithm>
#include <cmath>

namespace engine {

Gradient::Gradient(std::vector<Key> keys, Mode m) : mode(m) {
    setKeys(std::move(keys));
}

void Gradient::setKeys(std::vector<Key> keys) {
    // A place that is not a number would leave the keys unordered; it counts as the start.
    for (Key& k : keys) k.time = std::isnan(k.time) ? 0.0f : clamp01(k.time);
    // Stable, so keys at the same time keep their given order and form a hard step.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

Color Gradient::evaluate(float t) const {
    if (keys_.empty()) return Color::white();
    t = std::isnan(t) ? 0.0f : clamp01(t);
    // Strictly later, so the span below is above zero. With keys at 0.2 and 0.6, t = 0.3 blends by
    // 0.25.
    auto after = std::find_if(keys_.begin(), keys_.end(), [t](const Key& k) { return k.time > t; });
    if (after == keys_.begin()) return after->color;
    const Key& before = *(after - 1);
    if (after == keys_.end() || mode == Mode::Fixed) return before.color;
    float span = after->time - before.time;
    return lerp(before.color, after->color, (t - before.time) / span);
}

}  // namespace engine
