#pragma once

#include "engine/core/Component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The compact gauge: a rev bar that fills completely at the top of the rev range, and a
// digital speed.
class RevTach : public engine::Component {
  public:
    static constexpr float kKphPerMetrePerSecond = 3.6f;
    static constexpr float kMphPerMetrePerSecond = 2.2369363f;

    // ---- Set in the scene ----
    engine::Image* RevLoad = nullptr;
    engine::Text* Speed = nullptr;

    // ---- Kept by the gauge ----
    float Rev = 1.0f;
    float RevMax = 10.0f;
    float MetricsMultiplyer = kKphPerMetrePerSecond;

    void SetMetrics();

    void start() override;
    void update() override;
};
