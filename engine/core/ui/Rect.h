#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// An axis-aligned rectangle: its top-left corner and its size.
struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + width, y + height}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges on the top and left belong to the rectangle, those on the bottom and right do not,
    // so two rectangles side by side never both contain a point.
    constexpr bool contains(Vec2 p) const {
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;

    static constexpr Rect fromMinMax(Vec2 lo, Vec2 hi) {
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }
    // The part both cover; empty (zero size) when they do not meet.
    constexpr Rect intersection(const Rect& o) const {
        float lx = x > o.x ? x : o.x, ly = y > o.y ? y : o.y;
        float hx = max().x < o.max().x ? max().x : o.max().x;
        float hy = max().y < o.max().y ? max().y : o.max().y;
        return {lx, ly, hx > lx ? hx - lx : 0.0f, hy > ly ? hy - ly : 0.0f};
    }
};

}  // namespace engine
