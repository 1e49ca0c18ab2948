#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// The fuel tank of the player's car during a level. The level (0 empty to 10 full) is
// spent at a fixed rate while the gas is held or cruise control is on, and saved every step
// in the car's "FuelCar" key, so fuel used in a level is gone in the garage too.
class Fuel : public engine::Component {
  public:
    static constexpr float kFullTank = 10.0f;  // the level of a full tank

    engine::Image* FuelLoad = nullptr;        // gauge; fill amount shows the level. Scene.
    std::array<engine::GameObject*, 2> Bg{};  // gauge background, hidden in the interior view
    float FuelQ = 0.0f;                       // current level, 0 to 10
    float FuelMax = 0.0f;
    float FuelMin = 0.0f;
    std::int32_t CurrentCar = 0;   // catalogue index. Scene.
    float StartFuel = 0.0f;        // litres when the level started
    float GasTank = 0.0f;          // tank capacity in litres. Scene.
    float FuelConsumption = 0.0f;  // level units per second. Scene.

    void start() override;
    void fixedUpdate() override;

  private:
    bool burning() const;
    void saveLevel();
    float litres(float level) const { return level * GasTank / kFullTank; }
    void showGauge();
};
