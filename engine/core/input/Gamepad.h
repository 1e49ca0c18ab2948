#pragma once

#include <array>
#include <string>

#include "engine/core/input/ButtonStates.h"

namespace engine {

// Stick axes run from -1 to 1 (y positive downwards); triggers from 0 to 1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

// Face buttons by position: A bottom, B right, X left, Y top.
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};

constexpr int kGamepadAxisCount = static_cast<int>(GamepadAxis::Count);
constexpr int kGamepadButtonCount = static_cast<int>(GamepadButton::Count);

// One connected game controller as the game sees it this frame.
struct Gamepad {
    int id = 0;  // the platform's id for the device, stable while it stays connected
    std::string name;
    std::array<float, kGamepadAxisCount> axes{};
    ButtonStates<kGamepadButtonCount> buttons;

    float axis(GamepadAxis a) const { return axes[static_cast<int>(a)]; }
    bool button(GamepadButton b) const { return buttons.held(static_cast<int>(b)); }
    bool buttonDown(GamepadButton b) const { return buttons.down(static_cast<int>(b)); }
    bool buttonUp(GamepadButton b) const { return buttons.up(static_cast<int>(b)); }
};

// A request to vibrate the controllers, which the platform forwards.
struct RumbleRequest {
    float lowFrequency = 0.0f;   // 0 to 1
    float highFrequency = 0.0f;  // 0 to 1
    float seconds = 0.0f;
};

}  // namespace engine
