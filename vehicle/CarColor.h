#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class MeshRenderer;
}

// Paints the car body in the colour the player bought for this car ("CarColor" + n). It
// looks every physics step, so a colour bought in the garage shows at once.
class CarColor : public engine::Component {
  public:
    static constexpr int kPaints = 11;
    // The paint shop's colours, by paint index.
    static const std::array<engine::Color, kPaints>& palette();

    std::int32_t CurrentCar = 0;               // catalogue index. Scene.
    std::vector<engine::MeshRenderer*> Paint;  // the painted body parts. Scene.

    void fixedUpdate() override;
    void ChangeColor();

  private:
    void reportUnknownPaint(std::int32_t paint);

    std::int32_t reportedPaint_ = 0;  // the last unknown index told to the log, 0 for none
};
