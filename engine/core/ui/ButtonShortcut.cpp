/*
 * Turns the level of a key, button or axis into single pointerDown and pointerUp calls on the
 * widget beside it. held_ records that the widget took this finger, and also selects the axis
 * threshold.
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
    if (gamepadAxis) {
        float v = pad->axis(*gamepadAxis) * axisDirection;
        // With the default thresholds, 0.4 keeps a held trigger down but does not press a free
        // one.
        return v >= (held_ ? releaseThreshold : pressThreshold);
    }
    return false;
}

void ButtonShortcut::poll(const Input& input, int fingerId) {
    Selectable* target = gameObject().getComponent<Selectable>();
    if (!target) return;
    // Must come before isDown(), which reads held_ to pick the threshold.
    if (held_ && !target->holds(fingerId)) held_ = false;  // the widget let go (locked, hidden)
    bool down = isDown(input);
    const auto* rt = gameObject().getComponent<RectTransform>();
    Touch touch{fingerId, rt ? rt->screenRect().center() : Vec2{}, {}, TouchPhase::Began};
    if (down && !held_) {
        target->pointerDown(touch);
        // If the widget refuses the touch, held_ stays false and the press is tried again on the
        // next poll.
        held_ = target->holds(fingerId);
    } else if (!down && held_) {
        held_ = false;
        touch.phase = TouchPhase::Ended;
        target->pointerUp(touch, true);
    }
}

void ButtonShortcut::onDisable() {
    held_ = false;
    if (auto* events = world().findService<UiEvents>()) events->removeShortcut(*this);
}

}  // namespace engine
