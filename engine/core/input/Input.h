#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/World.h"
#include "engine/core/input/AxisBinding.h"
#include "engine/core/input/ButtonStates.h"
#include "engine/core/input/InputFeed.h"
#include "engine/core/input/TouchList.h"
#include "engine/core/input/VirtualAxis.h"

namespace engine {

// The player's input as the game reads it in a frame: touches, keys, tilt, gamepads and the
// touch-input layer's named axes. Raw events come in through feed() and are sorted into the
// frame when it begins. A finger, key or button changes at most once a frame: a touch that
// begins and ends, or a key tapped down and up, between two frames is seen down in one frame
// and up in the next, so whatever reads it held acts on it once, in the order it came.
class Input : public WorldSystem {
  public:
    // The mouse's left button acts as this finger.
    static constexpr int kMouseFinger = -1;
    // Stick travel ignored around the centre, so a worn stick does not steer.
    static constexpr float kStickDeadZone = 0.15f;

    explicit Input(Log* log = nullptr);
    // Adds the input service to the world and lets it take its turn at each frame's start;
    // returns the one already there if there is one.
    static Input& install(World& world);

    InputFeed& feed() { return feed_; }

    const std::vector<Touch>& touches() const { return touches_.touches(); }
    int touchCount() const { return static_cast<int>(touches().size()); }
    const Touch* findTouch(int fingerId) const { return touches_.find(fingerId); }
    Vec2 mousePosition() const { return mousePosition_; }

    bool getKey(KeyCode key) const { return keys_.held(index(key)); }
    // Inside a physics step: pressed or released since the previous step.
    bool getKeyDown(KeyCode key) const {
        return inStep() ? keys_.stepDown(index(key)) : keys_.down(index(key));
    }
    bool getKeyUp(KeyCode key) const {
        return inStep() ? keys_.stepUp(index(key)) : keys_.up(index(key));
    }
    // Text typed this frame, UTF-8.
    const std::string& inputString() const { return inputString_; }
    // Backspace presses this frame, counting the key's auto-repeat.
    int backspaces() const { return backspaces_; }
    // Set while a text field is being edited; the platform then shows its keyboard.
    void setTextInputWanted(bool wanted) { textInputWanted_ = wanted; }
    bool textInputWanted() const { return textInputWanted_; }

    // In g, in the screen's axes: x to the right, y up, z out of the screen.
    Vec3 acceleration() const { return acceleration_; }
    void setAcceleration(Vec3 g);

    const std::vector<Gamepad>& gamepads() const { return gamepads_; }
    // The index-th connected gamepad, or nullptr.
    const Gamepad* gamepad(int index = 0) const;
    // Asks the platform to vibrate the gamepads; the latest request wins.
    void rumble(float lowFrequency, float highFrequency, float seconds);
    std::optional<RumbleRequest> takeRumbleRequest() { return std::exchange(rumble_, {}); }

    // Returns the axis of that name, creating it at 0 the first time.
    VirtualAxis& registerAxis(std::string_view name);
    void unregisterAxis(std::string_view name);
    bool axisRegistered(std::string_view name) const;
    // The registered axis, the bound keys or the bound stick, whichever is furthest from 0.
    // An unknown name reads 0.
    float getAxis(std::string_view name) const;
    void bindAxis(std::string_view name, AxisBinding binding);

    // Sorts the events that arrived since the last frame into this frame. Runs once a frame
    // whoever calls it first.
    void update(long frame);
    void beginFrame(World& world) override { update(world.time().frameCount); }
    void physicsStep(World&, float) override { keys_.endStep(); }
    // A steering value must not carry over into the next scene.
    void sceneUnloading(World&) override;

  private:
    static std::size_t index(KeyCode key) { return static_cast<std::size_t>(key); }
    bool inStep() const { return time_ && time_->inFixedStep; }
    // Events held back for the next frame, and whether one has been this frame: then every
    // later touch, key and button event waits behind it, so their order is kept (a tap of D
    // before the gas is pressed shifts before the gas goes down).
    struct Later {
        std::vector<InputEvent> events;
        bool any = false;
        // Holds the event back if it must wait or one before it did; true if it did.
        bool keep(const InputEvent& event, bool mustWait);
    };
    void apply(const InputEvent& event, Later& later);
    void applyTouch(const TouchEvent& event, Later& later);
    void applyKey(const KeyEvent& event, Later& later);
    void applyPadButton(const GamepadButtonEvent& event, Later& later);
    void releaseAll(Later& later);
    Gamepad* findGamepad(int id);
    void setGamepadAxis(const GamepadAxisEvent& event);
    float boundValue(const AxisBinding& binding) const;
    void reject(std::string_view what);

    Log* log_;
    const Time* time_ = nullptr;  // the world's, once installed
    InputFeed feed_;
    std::vector<InputEvent> deferred_;
    long lastFrame_ = -1;
    TouchList touches_;
    Vec2 mousePosition_;
    ButtonStates<kKeyCodeCount> keys_;
    std::string inputString_;
    int backspaces_ = 0;
    bool textInputWanted_ = false;
    Vec3 acceleration_;
    std::vector<Gamepad> gamepads_;
    std::optional<RumbleRequest> rumble_;
    std::map<std::string, std::unique_ptr<VirtualAxis>, std::less<>> axes_;
    std::map<std::string, AxisBinding, std::less<>> bindings_;
};

}  // namespace engine
