#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Screen.h"

namespace engine {

// Lays a scene's widgets out for the screen when the scene starts, and again whenever the
// screen's size, density or safe area changes (a window resized, a phone turned round).
class ScreenLayout : public Component {
  public:
    std::function<void(const Screen&)> arrange;

    void start() override { arrangeIfChanged(true); }
    void update() override { arrangeIfChanged(false); }

  private:
    void arrangeIfChanged(bool always);

    Vec2 size_;
    float dpi_ = 0.0f;
    Screen::Insets insets_;
};

}  // namespace engine
