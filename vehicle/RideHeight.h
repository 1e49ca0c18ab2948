#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

// The two ride-height buttons of the cars on air suspension. Holding one writes its
// direction to "RideH" and, a moment later, runs the air pump while the body is moving.
class RideHeight : public engine::Component {
  public:
    // "RideH" values.
    static constexpr std::int32_t kNoButton = 0;
    static constexpr std::int32_t kLower = 1;
    static constexpr std::int32_t kRaise = 2;
    static constexpr float kPumpDelay = 0.05f;

    engine::AudioSource* ps = nullptr;      // air pump sound. Scene.
    std::vector<engine::GameObject*> btns;  // the ride-height buttons. Scene.

    // Pointer down on a button: dir 1 lowers, 2 raises.
    void press(std::int32_t dir);
    // Pointer up.
    void dePress();

    // Only these catalogue cars have air suspension.
    static bool hasAirSuspension(std::int32_t car);

    void start() override;

  private:
    engine::Sequence pump();
};
