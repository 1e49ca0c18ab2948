#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// An 8-bit RGB picture, rows from the top.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 3

    bool empty() const { return pixels.empty(); }
};

bool writePng(const std::string& path, const RgbImage& image);
// An empty image if the file cannot be read.
RgbImage readPng(const std::string& path);

}  // namespace platform
