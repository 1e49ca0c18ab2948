#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A picture made by code that surfaces show (asphalt, brick, the soft shadow under a car).
// Pixels are RGBA bytes, rows from the top. A surface's texture coordinates run 0 to 1 across
// it once; beyond that it repeats, unless it is clamped to its edge.
struct Texture {
    std::string name;
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4
    bool repeat = true;

    bool valid() const {
        return width > 0 && height > 0 && pixels.size() == size_t(width) * height * 4;
    }
    Color pixel(int x, int y) const;
    void setPixel(int x, int y, Color color);
};

using TexturePtr = std::shared_ptr<const Texture>;

// Fills a texture pixel by pixel from u and v, each running from 0 at the left or top edge
// to just under 1 (a pixel's centre), so that a repeating texture meets itself seamlessly.
using TexturePainter = std::function<Color(float u, float v)>;
TexturePtr paintTexture(std::string name, int width, int height, const TexturePainter& paint,
                        bool repeat = true);

}  // namespace engine
