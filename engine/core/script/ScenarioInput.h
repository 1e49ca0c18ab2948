#pragma once

#include <map>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/core/input/KeyCode.h"

namespace engine {

class GameObject;
class InputFeed;
class UiEvents;
class World;

// A scenario's hands on the game, through the same ways in as a player's: fingers on on-screen
// widgets go through the touch routing, steering is a game controller's left stick, keys are
// keyboard keys. Each call queues its input for the next frame, as a device does; the caller
// runs that frame. Failures throw ScenarioFailure.
class ScenarioInput {
  public:
    // Finger numbers of their own, apart from the platform's small ones and the shortcuts'.
    static constexpr int kFirstFinger = 1000;
    static constexpr int kControllerId = 1000;

    explicit ScenarioInput(World& world);

    // A finger down on the middle of the widget at the path. Throws when no finger could
    // press it there: it is hidden, off the screen, covered or takes no touches.
    void touchDown(const std::string& path);
    // After the frame that delivered a touchDown: throws if the widget did not take the
    // finger (it is not interactable).
    void checkTaken(const std::string& path) const;
    // Lifts the finger that pressed the path.
    void touchUp(const std::string& path);
    bool holds(const std::string& path) const { return fingers_.count(path) > 0; }
    // Takes every finger off the screen without a click, as when the scene changes.
    void cancelTouches();

    // -1 full left to 1 full right; stays until changed.
    void steer(float value);
    void key(KeyCode key, bool down);

  private:
    struct Finger {
        int id = 0;
        Vec2 at;
        bool onSelectable = false;  // pressing something that must take the finger
    };
    UiEvents& events(const std::string& path) const;
    InputFeed& feed() const;
    Vec2 pressPoint(const GameObject& widget, const std::string& path) const;

    World& world_;
    std::map<std::string, Finger> fingers_;
    int nextFinger_ = kFirstFinger;
    bool controllerConnected_ = false;
};

}  // namespace engine
