#pragma once

#include "engine/core/Component.h"
#include "state/SpeedUnits.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// The compact gauge: a rev bar that fills completely at the top of the rev range, and a
// digital speed.
class RevTach : public engine::Component {
  public:
    // ---- Set in the scene ----
    engine::Image* RevLoad = nullptr;
    engine::Text* Speed = nullptr;

    // ---- Kept by the gauge ----
    float Rev = 1.0f;
    float RevMax = 10.0f;
    float MetricsMultiplyer = units::kKphPerMetrePerSecond;

    void SetMetrics();

    void start() override;
    void update() override;
};
