#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/input/Gamepad.h"
#include "engine/core/input/KeyCode.h"

namespace engine {

class Input;

// Presses the button (or any widget taking fingers) on the same object from a key, a gamepad
// button or a gamepad trigger, as a finger of its own would: the gas pedal from the right
// trigger, a gear button from a face button. Held and released with its input, so a pedal
// held by a finger and by the trigger stays down until both let go.
class ButtonShortcut : public Component {
  public:
    KeyCode key = KeyCode::None;
    std::optional<GamepadButton> gamepadButton;
    std::optional<GamepadAxis> gamepadAxis;
    float axisDirection = 1.0f;  // -1 to use a stick pushed left or up
    // A trigger past pressThreshold presses; it lets go only below releaseThreshold, so a
    // trigger resting near one value does not chatter. The widget is held whenever its input is:
    // a pedal that appears under a held trigger is pressed at once.
    float pressThreshold = 0.5f;
    float releaseThreshold = 0.3f;

    bool held() const { return held_; }

    // Called by the event routing at the start of each frame: first every shortcut whose input
    // let go releases its widget, then every one whose input is down presses its own, so a
    // gear key tapped just before the gas goes down shifts before the gas is pressed.
    void releaseIfLetGo(const Input& input, int fingerId);
    void pressIfDown(const Input& input, int fingerId);

    // Enabled shortcuts are known to the event routing, which never searches for them.
    void onEnable() override;
    void onDisable() override;

  private:
    bool isDown(const Input& input) const;

    bool held_ = false;
};

}  // namespace engine
