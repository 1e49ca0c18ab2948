/*
 * Turns a key, gamepad button or axis into a finger on the widget of the same object. An enabled
 * shortcut is registered with UiEvents, and releaseIfLetGo and pressIfDown need the same fingerId
 * from frame to frame, since the widget is asked whether it still holds that id. held_ links the
 * two calls and also picks the axis threshold.
 */
#include "engine/core/ui/ButtonShortcut.h"

#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Selectable.h"
#include "engine/core/ui/UiEvents.h"

namespace engine {

bool ButtonShortcut::isDown(const Input& input) const {
    if (key != KeyCode::None && input.getKey(key)) return true;
    const Gamepad* pad = input.gamepad();
    if (!pad) return false;
    if (gamepadButton && pad->button(*gamepadButton)) return true;
    // With the default thresholds an axis at 0.4 keeps a held widget down but does not press a
    // free one. With axisDirection -1 a reading of -0.8 counts as 0.8.
    if (gamepadAxis) {
        float v = pad->axis(*gamepadAxis) * axisDirection;
        return v >= (held_ ? releaseThreshold : pressThreshold);
    }
    return false;
}

namespace {
Touch shortcutTouch(const GameObject& object, int fingerId, TouchPhase phase) {
    const auto* rt = object.getComponent<RectTransform>();
    return {fingerId, rt ? rt->screenRect().center() : Vec2{}, {}, phase};
}
}  // namespace

void ButtonShortcut::releaseIfLetGo(const Input& input, int fingerId) {
    Selectable* target = gameObject().getComponent<Selectable>();
    if (!target || !held_) return;
    if (!target->holds(fingerId)) {
        held_ = false;  // the widget let go (locked, hidden)
        return;
    }
    if (isDown(input)) return;
    held_ = false;
    target->pointerUp(shortcutTouch(gameObject(), fingerId, TouchPhase::Ended), true);
}

void ButtonShortcut::pressIfDown(const Input& input, int fingerId) {
    Selectable* target = gameObject().getComponent<Selectable>();
    if (!target || held_ || !isDown(input)) return;
    target->pointerDown(shortcutTouch(gameObject(), fingerId, TouchPhase::Began));
    // A widget that does not take the finger leaves held_ false, so the press is tried again on
    // the next call while the input stays down.
    held_ = target->holds(fingerId);
}

void ButtonShortcut::onEnable() {
    if (auto* events = world().findService<UiEvents>()) events->addShortcut(*this);
}

void ButtonShortcut::onDisable() {
    held_ = false;
    if (auto* events = world().findService<UiEvents>()) events->removeShortcut(*this);
}

}  // namespace engine
