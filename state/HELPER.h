#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// Scene-configuration aid: forces the player's car set-up, the unit system and the opponent
// when its scene starts, so a scene can be played in a known configuration.
class HELPER : public engine::Component {
  public:
    bool Apply = false;
    std::int32_t CurrentCar = 0;
    float CarFuel = 0.0f;  // 0 to 10, like "FuelCar" + n
    std::int32_t CarPaint = 0;
    std::int32_t Metrics = 0;
    bool PowerApply = false;  // only together with Apply
    float CarHorsePower = 0.0f;
    float CarDownForce = 0.0f;
    bool AIApply = false;
    std::int32_t Aicar = 0;

    void start() override;

  private:
    void applyPlayerCar();
};
