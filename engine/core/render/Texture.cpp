/*
 * Reads and writes colours as four bytes per pixel, and builds a finished, shared, read-only
 * texture by calling a painter once for each pixel, row by row.
 */
#include "engine/core/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint8_t toByte(float v) {
    // Rounds to the nearest byte after clamping: 0.5 gives 127.5 and so 128, while 1.2 gives 255.
    return static_cast<std::uint8_t>(std::lround(clamp01(v) * 255.0f));
}
}  // namespace

Color Texture::pixel(int x, int y) const {
    // x and y must lie inside the picture; size_t comes first so that the product is not worked
    // out in int.
    const std::uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::setPixel(int x, int y, Color c) {
    std::uint8_t* p = &pixels[(size_t(y) * width + x) * 4];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
    p[3] = toByte(c.a);
}

TexturePtr paintTexture(std::string name, int width, int height, const TexturePainter& paint,
                        bool repeat) {
    Texture t;
    t.name = std::move(name);
    t.width = std::max(width, 1);
    t.height = std::max(height, 1);
    t.repeat = repeat;
    t.pixels.resize(size_t(t.width) * t.height * 4);
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x)
            t.setPixel(x, y, paint((x + 0.5f) / t.width, (y + 0.5f) / t.height));
    return std::make_shared<const Texture>(std::move(t));
}

}  // namespace engine
