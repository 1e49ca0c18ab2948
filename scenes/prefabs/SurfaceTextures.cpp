#include "scenes/prefabs/SurfaceTextures.h"

#include <cmath>
#include <cstdint>

using engine::Color;

namespace surfaces {

namespace {

// A hash of a lattice point to [0, 1): the same point always gives the same value.
float hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h =
        std::uint32_t(x) * 374761393u + std::uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFFFFu) / float(0x1000000);
}

// Smooth value noise over a lattice of `cells` per texture side, wrapping at the edges so the
// texture repeats without a seam.
float noise(float u, float v, int cells, std::uint32_t seed) {
    float x = u * cells, y = v * cells;
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    float fx = x - x0, fy = y - y0;
    auto at = [&](int i, int j) {
        return hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
    };
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Octaves of noise, from coarse patches to fine grain, in [0, 1].
float layered(float u, float v, int cells, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        sum += noise(u, v, cells << o, seed + o) * amplitude;
        weight += amplitude;
        amplitude *= 0.5f;
    }
    return sum / weight;
}

Color shade(Color c, float by) {
    return {c.r * by, c.g * by, c.b * by, c.a};
}

Color mix(Color a, Color b, float t) {
    return engine::lerp(a, b, t);
}

// Worn white paint: mostly white, with grain where the asphalt shows through.
Color paintAt(float u, float v) {
    float wear = layered(u, v, 8, 3, 71);
    return shade({0.93f, 0.93f, 0.9f, 1}, 0.82f + 0.18f * wear);
}

}  // namespace

Surface asphalt() {
    static const engine::TexturePtr texture =
        engine::paintTexture("Asphalt", 256, 256, [](float u, float v) {
            float patches = layered(u, v, 4, 3, 11);
            float grain = hash(int(u * 256), int(v * 256), 12);
            float base = 0.24f + 0.06f * patches + 0.05f * (grain - 0.5f);
            // Now and then a pale stone in the mix.
            if (grain > 0.985f) base += 0.12f;
            return Color{base, base, base * 1.04f, 1};
        });
    return {texture, 1.0f / 6.0f};
}

Surface grass() {
    static const engine::TexturePtr texture =
        engine::paintTexture("Grass", 256, 256, [](float u, float v) {
            float patches = layered(u, v, 3, 3, 21);
            float blades = hash(int(u * 256), int(v * 256), 22);
            Color dry{0.42f, 0.46f, 0.24f, 1}, lush{0.20f, 0.38f, 0.14f, 1};
            return shade(mix(lush, dry, patches * 0.8f), 0.85f + 0.3f * blades);
        });
    return {texture, 1.0f / 8.0f};
}

Surface concrete() {
    static const engine::TexturePtr texture =
        engine::paintTexture("Concrete", 256, 256, [](float u, float v) {
            float stain = layered(u, v, 4, 4, 31);
            float grain = hash(int(u * 256), int(v * 256), 32);
            Color c =
                shade({0.72f, 0.71f, 0.68f, 1}, 0.86f + 0.14f * stain + 0.06f * (grain - 0.5f));
            // The joint between two-metre slabs, at the texture's edges.
            bool joint = u < 0.008f || v < 0.008f;
            return joint ? shade(c, 0.6f) : c;
        });
    return {texture, 1.0f / 2.0f};
}

Surface brick() {
    // Four courses of two bricks per texture; a brick 0.25 m by 0.075 m with its mortar.
    static const engine::TexturePtr texture =
        engine::paintTexture("Brick", 128, 128, [](float u, float v) {
            int course = int(v * 8);
            float along = u * 4 + (course % 2 ? 0.5f : 0.0f);
            float inBrick = along - std::floor(along), inCourse = v * 8 - course;
            bool mortar = inBrick < 0.06f || inCourse < 0.14f;
            if (mortar) return Color{0.74f, 0.71f, 0.65f, 1};
            float tone = hash(int(std::floor(along)), course, 41);
            float grain = hash(int(u * 128), int(v * 128), 42);
            Color red{0.55f, 0.22f, 0.15f, 1};
            return shade(red, 0.8f + 0.3f * tone + 0.1f * (grain - 0.5f));
        });
    return {texture, 1.0f};
}

Surface windows() {
    static const engine::TexturePtr texture =
        engine::paintTexture("Windows", 64, 128, [](float u, float v) {
            // One pane 1.5 m wide and one storey 3 m tall: the frame, the spandrel, the glass.
            bool frame = u < 0.06f || u > 0.94f;
            bool spandrel = v > 0.72f;
            if (frame) return Color{0.30f, 0.31f, 0.33f, 1};
            if (spandrel) return Color{0.42f, 0.43f, 0.45f, 1};
            // The sky's sheen, lighter towards each pane's top, a little different pane to pane.
            float sheen = (0.72f - v) / 0.72f;
            return Color{0.10f + 0.16f * sheen, 0.14f + 0.2f * sheen, 0.2f + 0.24f * sheen, 1};
        });
    return {texture, 1.0f / 3.0f};
}

Surface solidLine() {
    static const engine::TexturePtr texture = engine::paintTexture("SolidLine", 16, 64, paintAt);
    return {texture, 1.0f / 4.0f};
}

Surface dashedLine() {
    // u across the line, v along it: 3 m of paint, then 6 m of bare road, shown as a dark gap
    // that the line's material lets through as transparent.
    static const engine::TexturePtr texture =
        engine::paintTexture("DashedLine", 16, 96, [](float u, float v) {
            Color c = paintAt(u, v);
            c.a = v < 1.0f / 3.0f ? 1.0f : 0.0f;
            return c;
        });
    return {texture, 1.0f / 9.0f};
}

Surface kerb() {
    static const engine::TexturePtr texture =
        engine::paintTexture("Kerb", 16, 64, [](float u, float v) {
            Color c = v < 0.5f ? Color{0.78f, 0.1f, 0.08f, 1} : Color{0.92f, 0.92f, 0.9f, 1};
            float grain = hash(int(u * 16), int(v * 64), 51);
            return shade(c, 0.9f + 0.1f * grain);
        });
    return {texture, 1.0f / 2.0f};
}

}  // namespace surfaces
