#pragma once

#include <array>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Image;
struct Color;
}  // namespace engine

// The panel of four lamp switches. Each switch toggles its key and colours its icon; every
// level starts with the daytime running lamps on and the rest off.
class LightsController : public engine::Component {
  public:
    static constexpr int kDaytimeIcon = 0;
    static constexpr int kLowBeamIcon = 1;
    static constexpr int kHighBeamIcon = 2;
    static constexpr int kHazardsIcon = 3;

    // Icons: daytime running lamps, low beam, high beam, hazards. Scene.
    std::array<engine::Image*, 4> Lights{};

    // Button handlers.
    void Daytime();
    void LowBeam();
    void HighBeam();
    void Hazards();

    void start() override;

  private:
    void toggle(std::string_view key, int icon, const engine::Color& onColor);
};
