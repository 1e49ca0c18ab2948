/*
 * Rasterises signed-distance shapes onto a canvas of premultiplied float colours. fill() and
 * erase() weigh each pixel by coverage(), and picture() divides the alpha back out and converts to
 * bytes. Calls act in order, so an erase cuts only what was drawn before it.
 */
#include "engine/core/ui/PicturePainter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Clamping first keeps the result in 0..255; 0.5 becomes 127.5 and rounds to 128.
std::uint8_t byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// Each side gets at least one pixel. pixels_ is sized from width_ and height_, so it must stay
// declared after them.
PicturePainter::PicturePainter(Vec2 size, float pixelsPerUnit)
    : size_(size),
      pixelsPerUnit_(pixelsPerUnit),
      width_(std::max(1, static_cast<int>(std::lround(size.x * pixelsPerUnit)))),
      height_(std::max(1, static_cast<int>(std::lround(size.y * pixelsPerUnit)))),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), Color::clear()) {}

float PicturePainter::coverage(const shape::Shape& shape, int x, int y) const {
    // Samples the pixel's centre: at 2 pixels per unit, column 3 is at 1.75.
    Vec2 at{(static_cast<float>(x) + 0.5f) / pixelsPerUnit_,
            (static_cast<float>(y) + 0.5f) / pixelsPerUnit_};
    // A pixel-wide ramp across the edge.
    return std::clamp(0.5f - shape(at) * pixelsPerUnit_, 0.0f, 1.0f);
}

void PicturePainter::fill(const shape::Shape& shape, Color color) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float a = coverage(shape, x, y) * color.a;
            if (a <= 0.0f) continue;
            Color& p = pixels_[static_cast<size_t>(y) * width_ + x];
            // Source over destination: half-opaque white on a clear pixel stores 0.5 in all
            // channels, and a second such layer gives 0.75.
            p = {color.r * a + p.r * (1 - a), color.g * a + p.g * (1 - a),
                 color.b * a + p.b * (1 - a), a + p.a * (1 - a)};
        }
    }
}

void PicturePainter::erase(const shape::Shape& shape) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            float keep = 1.0f - coverage(shape, x, y);
            Color& p = pixels_[static_cast<size_t>(y) * width_ + x];
            // Scaling all four channels alike keeps the pixel premultiplied, so its colour
            // survives and only its opacity drops.
            p = {p.r * keep, p.g * keep, p.b * keep, p.a * keep};
        }
    }
}

Picture PicturePainter::picture() const {
    Picture out{width_, height_, {}};
    out.rgba.reserve(pixels_.size() * 4);
    for (const Color& p : pixels_) {
        // Fully transparent pixels keep a white colour, so filtering at the edge of a white
        // symbol does not darken it.
        Color c = p.a > 0.0f ? Color{p.r / p.a, p.g / p.a, p.b / p.a, p.a} : Color{1, 1, 1, 0};
        out.rgba.insert(out.rgba.end(), {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    }
    return out;
}

}  // namespace engine
