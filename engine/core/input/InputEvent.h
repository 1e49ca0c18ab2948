#pragma once

#include <string>
#include <variant>

#include "engine/core/Math.h"
#include "engine/core/Vec2.h"
#include "engine/core/input/Gamepad.h"
#include "engine/core/input/KeyCode.h"

namespace engine {

// Raw input as the platform (or a test) reports it, before it is sorted into frames.
struct TouchEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind;
    int fingerId;
    Vec2 position;
};
struct KeyEvent {
    KeyCode key;
    bool down;
    bool repeat = false;  // the key held long enough to type again
};
struct TextEvent {
    std::string utf8;
};
struct MouseMoveEvent {
    Vec2 position;
};
struct GamepadAddedEvent {
    int id;
    std::string name;
};
struct GamepadRemovedEvent {
    int id;
};
struct GamepadAxisEvent {
    int id;
    GamepadAxis axis;
    float value;
};
struct GamepadButtonEvent {
    int id;
    GamepadButton button;
    bool down;
};
struct AccelerationEvent {
    Vec3 acceleration;
};
// Focus lost: every finger, key and button still held is let go.
struct ReleaseAllEvent {};

using InputEvent = std::variant<TouchEvent, KeyEvent, TextEvent, MouseMoveEvent, GamepadAddedEvent,
                                GamepadRemovedEvent, GamepadAxisEvent, GamepadButtonEvent,
                                AccelerationEvent, ReleaseAllEvent>;

}  // namespace engine
