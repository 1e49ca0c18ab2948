/*
 * Writes and reads 8-bit RGB PNG files through the stb image libraries, reporting failure with a
 * false return or an empty image.
 */
#include "engine/platform/PngFile.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace platform {

namespace {
constexpr int kRgb = 3;
}

bool writePng(const std::string& path, const RgbImage& image) {
    if (image.empty()) return false;
    return stbi_write_png(path.c_str(), image.width, image.height, kRgb, image.pixels.data(),
                          image.width * kRgb) != 0;
}

RgbImage readPng(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &channels, kRgb);
    RgbImage image;
    if (!data) return image;
    image.width = w;
    image.height = h;
    // Widening w to size_t first keeps the whole product out of int range limits on large
    // pictures.
    image.pixels.assign(data, data + size_t(w) * h * kRgb);
    stbi_image_free(data);
    return image;
}

}  // namespace platform
