#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class GameObject;
}

// Keeps the minimap rig above the player's car, turned with its heading, and lays flat
// arrow markers over the player's car and, if asked, the opponent's, in place of the cars
// themselves. The second dashboard
// layout and the interior view ("tach" 1) zoom the map out.
class MapFollow : public engine::Component {
  public:
    static constexpr float kHeight = 80.0f;  // above the car, first layout
    static constexpr float kZoomedOutHeight = 103.0f;
    static constexpr float kPlayerArrowHeight = 3.0f;
    static constexpr float kOpponentArrowHeight = 2.5f;
    static constexpr float kArrowPitch = 90.0f;  // lying flat
    static constexpr float kLookUpDelay = 1.0f;  // seconds, for the level's cars to exist
    // The marked cars' parts move to this layer, which the map camera leaves out: their arrows
    // stand in for them there, and the map need not draw the cars' every part again.
    static constexpr int kMarkedCarLayer = 9;

    // ---- Set in the scene ----
    engine::GameObject* Arrow = nullptr;
    bool opponentToo = false;
    engine::GameObject* opponentArrow = nullptr;

    // ---- Kept by the map ----
    engine::GameObject* Player = nullptr;
    engine::GameObject* Opponent = nullptr;
    std::int32_t FoundPlayer = 0;

    void start() override;
    void update() override;

  private:
    engine::Sequence findCars();
    static void placeArrow(engine::GameObject& arrow, const engine::GameObject& car, float height);
    static void markForMap(engine::GameObject* car);
};
