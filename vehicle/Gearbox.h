#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Component.h"

namespace engine {
class Image;
struct Color;
}  // namespace engine

// Positions of the gear selector as the "Drive" key holds them.
enum class GearPosition : std::int32_t { Reverse = 0, Drive = 1, Neutral = 2 };

// The on-screen selector of the automatic gearbox (D, R, N, sport) and the cruise-control
// switch. When the level starts it clears the driving blackboard, so every level begins in
// drive with no sport mode, no pedals, no cruise control and no stale speed or revs.
class Gearbox : public engine::Component {
  public:
    static constexpr int kSportIndicator = 0;
    static constexpr int kDriveIndicator = 1;
    static constexpr int kReverseIndicator = 2;
    static constexpr int kNeutralIndicator = 3;
    // Cruise control only engages above this speed, whatever unit the car uses.
    static constexpr float kCruiseMinimumKph = 24.0f;

    // Indicator images: sport, drive, reverse, neutral. Scene.
    std::array<engine::Image*, 4> Gears{};
    engine::Image* CruiseControl = nullptr;  // Scene.

    // Button handlers.
    void Drive();
    void Reverse();
    void Neutral();
    void Sport();
    // off = false is the cruise-control button (engage, or release when engaged);
    // off = true is the cancel request that pedals and position buttons send.
    void CruiseC(bool off);

    // The blackboard keys a level starts without, in the order they are deleted.
    static std::span<const std::string_view> LevelStartKeys();

    void start() override;

  private:
    void DeleteKeys();
    void selectPosition(GearPosition position, int litIndicator);
    bool cruiseMayEngage() const;
    static void paint(engine::Image* image, const engine::Color& color);
};
