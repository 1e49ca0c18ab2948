#pragma once

#include <optional>

#include "engine/core/input/Gamepad.h"
#include "engine/core/input/KeyCode.h"

namespace engine {

// Keys and a gamepad stick that also drive a named axis, next to its on-screen control.
struct AxisBinding {
    KeyCode negative = KeyCode::None;
    KeyCode positive = KeyCode::None;
    std::optional<GamepadAxis> stick;
    bool invertStick = false;  // sticks report y downwards; "Vertical" wants up positive
};

}  // namespace engine
