#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// The size of the window or display the game draws into, in pixels. The platform keeps it
// up to date; headless runs keep the default.
class Screen {
  public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    // Sizes below one pixel (a minimised window) are kept at one, so layouts never divide by 0.
    void setSize(int width, int height) {
        width_ = width < 1 ? 1 : width;
        height_ = height < 1 ? 1 : height;
    }

  private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace engine
