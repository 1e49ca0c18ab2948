#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// An RGBA picture, 8 bits a channel, rows from the top, colours not premultiplied.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    // The alpha of a pixel, 0..255.
    std::uint8_t alphaAt(int x, int y) const {
        return rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4 + 3];
    }
};

}  // namespace engine
