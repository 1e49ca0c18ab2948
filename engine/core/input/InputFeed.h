#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/input/InputEvent.h"

namespace engine {

// Where raw input goes in: the platform's event translation and the tests call these.
// Events wait here until the next frame begins.
class InputFeed {
  public:
    void touchDown(int fingerId, Vec2 position) {
        push(TouchEvent{TouchEvent::Kind::Down, fingerId, position});
    }
    void touchMove(int fingerId, Vec2 position) {
        push(TouchEvent{TouchEvent::Kind::Move, fingerId, position});
    }
    void touchUp(int fingerId, Vec2 position) {
        push(TouchEvent{TouchEvent::Kind::Up, fingerId, position});
    }
    void touchCancel(int fingerId) { push(TouchEvent{TouchEvent::Kind::Cancel, fingerId, {}}); }
    void keyDown(KeyCode key, bool repeat = false) { push(KeyEvent{key, true, repeat}); }
    void keyUp(KeyCode key) { push(KeyEvent{key, false}); }
    void text(std::string_view utf8) { push(TextEvent{std::string(utf8)}); }
    void mouseMove(Vec2 position) { push(MouseMoveEvent{position}); }
    void gamepadAdded(int id, std::string_view name) {
        push(GamepadAddedEvent{id, std::string(name)});
    }
    void gamepadRemoved(int id) { push(GamepadRemovedEvent{id}); }
    void gamepadAxis(int id, GamepadAxis axis, float value) {
        push(GamepadAxisEvent{id, axis, value});
    }
    void gamepadButton(int id, GamepadButton button, bool down) {
        push(GamepadButtonEvent{id, button, down});
    }
    // In g (1 = the pull of gravity), in the screen's axes: x to the right, y up, z out of it.
    void acceleration(Vec3 g) { push(AccelerationEvent{g}); }
    void releaseAll() { push(ReleaseAllEvent{}); }

    template <class Event>
    void push(Event event) {
        events_.emplace_back(std::in_place_type<Event>, std::move(event));
    }
    // Hands over everything queued so far.
    std::vector<InputEvent> take() { return std::exchange(events_, {}); }
    bool empty() const { return events_.empty(); }

  private:
    std::vector<InputEvent> events_;
};

}  // namespace engine
