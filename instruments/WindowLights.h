#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/render/Material.h"

// The lit windows of a town at night: the windows' material glows when the street lamps are
// on (after 19:00, before 06:00) and goes dark by day, fading a tenth of the way each frame.
class WindowLights : public engine::Component {
  public:
    static constexpr float kFadePerFrame = 0.1f;

    engine::MaterialPtr Windows;                         // scene: the material of every window
    engine::Color nightGlow{0.55f, 0.45f, 0.28f, 1.0f};  // scene

    void update() override;

    // 0 by day to 1 at night.
    float lit() const { return lit_; }

  private:
    float lit_ = 0.0f;
};
