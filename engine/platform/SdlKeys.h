#pragma once

#include <SDL.h>

#include <optional>

#include "engine/core/input/Gamepad.h"
#include "engine/core/input/KeyCode.h"

namespace engine {

// SDL's names for keys and controller parts, in the engine's terms.
KeyCode keyFromSdl(SDL_Keycode key);
std::optional<GamepadButton> gamepadButtonFromSdl(Uint8 button);
std::optional<GamepadAxis> gamepadAxisFromSdl(Uint8 axis);

}  // namespace engine
