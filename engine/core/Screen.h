#pragma once

#include <algorithm>

#include "engine/core/Vec2.h"
#include "engine/core/ui/Rect.h"

namespace engine {

// The size of the window or display the game draws into, in pixels, its density, and the part
// of it that nothing covers. The platform keeps them up to date; headless runs keep the
// defaults.
class Screen {
  public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
    // A desktop monitor's pixels per inch, for screens that do not say.
    static constexpr float kDefaultDpi = 96.0f;

    // How far a notch, rounded corners or the system's bars reach in from each edge, in pixels.
    struct Insets {
        float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
        bool operator==(const Insets&) const = default;
    };

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Sizes below one pixel (a minimised window) are kept at one, so layouts never divide by 0.
    void setSize(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
    }

    // Pixels per inch; a density that is not a positive number keeps the default.
    float dpi() const { return dpi_; }
    void setDpi(float dpi) { dpi_ = dpi > 0.0f ? dpi : kDefaultDpi; }
    float pixelsPerMillimetre() const { return dpi_ / kMillimetresPerInch; }

    const Insets& insets() const { return insets_; }
    void setInsets(const Insets& insets) { insets_ = insets; }
    // The screen less its insets: where every control must be, to be seen and reached.
    Rect safeArea() const {
        float w = std::max(0.0f, size().x - insets_.left - insets_.right);
        float h = std::max(0.0f, size().y - insets_.top - insets_.bottom);
        return {insets_.left, insets_.top, w, h};
    }

  private:
    static constexpr float kMillimetresPerInch = 25.4f;

    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    float dpi_ = kDefaultDpi;
    Insets insets_;
};

}  // namespace engine
