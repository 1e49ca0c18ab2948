#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// An 8-bit RGB picture, rows from the top.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 3

    bool empty() const { return pixels.empty(); }
};

// False, with the reason in problem, when any part of the file could not be written.
bool writePng(const std::string& path, const RgbImage& image, std::string* problem = nullptr);
// An empty image if the file cannot be read.
RgbImage readPng(const std::string& path);

}  // namespace engine
