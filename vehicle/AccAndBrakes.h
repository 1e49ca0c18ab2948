#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
class Input;
}  // namespace engine

class Gearbox;

// The on-screen gas pedal, brake pedal and handbrake button. Presses become "Acc", "Brk" and
// "HandB"; the gas pedal also asks for a free-rev in neutral and does nothing with an empty
// tank. Pressing the gas, or pressing or releasing the brake or the handbrake, cancels
// cruise control. Also shows the steering controls the player chose.
class AccAndBrakes : public engine::Component {
  public:
    static constexpr const char* kEmptyTankLog = "EMPTY GAS TANK!";

    // The two on-screen steering control sets, for steering methods 0 and 1. Scene.
    std::array<engine::GameObject*, 2> Steering{};
    bool TestMode = false;            // W and S work the pedals. Scene.
    engine::Animator* gas = nullptr;  // the gas pedal's "on" flag shows it pressed
    Gearbox* gb = nullptr;

    // Button handlers: Press is 1 when the control goes down, 0 when it comes up.
    void Acc(std::int32_t Press);
    void Break(std::int32_t Press);
    void HandB(std::int32_t Press);
    void accAnim(bool ok);
    void StMethod();

    void start() override;
    void fixedUpdate() override;

  private:
    void releaseGas();
    void cancelCruise();
    void testKeys(const engine::Input& input);
};
