/*
 * Plays a player's fingers, stick and keys by queuing events on the Input service's feed. A press
 * finds the widget, checks that a finger could reach it, queues the touch and remembers it in
 * fingers_ under its path; checkTaken, touchUp and cancelTouches work from that record. The caller
 * must run a frame between touchDown and checkTaken, since the touch is only queued until then.
 */
#include "engine/core/script/ScenarioInput.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/script/ObjectPath.h"
#include "engine/core/script/ScenarioFailure.h"
#include "engine/core/ui/UiEvents.h"
#include "engine/core/ui/UiLayout.h"

namespace engine {

namespace {

// Walks up the parents from object, so an object counts as inside its own subtree and a null one
// is in none.
bool inSubtree(const GameObject* object, const GameObject& root) {
    for (; object; object = object->parent())
        if (object == &root) return true;
    return false;
}

std::string point(Vec2 p) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "(%.0f, %.0f)", p.x, p.y);
    return buffer;
}

// The stick travel that reads as `value` once the input's dead zone is taken off.
float stickFor(float value) {
    // Zero needs its own case, as the formula below would give the dead zone's edge instead of a
    // centred stick. For a dead zone of 0.2, a value of 0.5 becomes 0.2 + 0.8 * 0.5 = 0.6, and 1
    // stays 1.
    if (value == 0.0f) return 0.0f;
    return std::copysign(Input::kStickDeadZone + (1.0f - Input::kStickDeadZone) * std::abs(value),
                         value);
}

}  // namespace

ScenarioInput::ScenarioInput(World& world) : world_(world) {}

UiEvents& ScenarioInput::events(const std::string& path) const {
    UiEvents* events = world_.findService<UiEvents>();
    if (!events)
        throw ScenarioFailure("no finger can press " + path + ": this game routes no touches");
    return *events;
}

InputFeed& ScenarioInput::feed() const {
    Input* input = world_.findService<Input>();
    if (!input) throw ScenarioFailure("this game takes no input");
    return input->feed();
}

// The checks run from the widget outwards, hidden, on no canvas, without size, off the screen,
// then covered, so the message names the first reason that applies.
Vec2 ScenarioInput::pressPoint(const GameObject& widget, const std::string& path) const {
    if (!widget.activeInHierarchy()) throw ScenarioFailure(path + " is hidden");
    std::optional<UiFrame> frame = UiLayout::frameOf(widget);
    if (!frame) throw ScenarioFailure(path + " is on no canvas: it is not on the screen");
    if (frame->hidden() || frame->rect.width <= 0.0f || frame->rect.height <= 0.0f)
        throw ScenarioFailure(path + " is not shown: it has no size or is faded out");
    Vec2 at = frame->rect.center();
    const Screen* screen = world_.findService<Screen>();
    // Without a Screen service the default size sets the bounds.
    Vec2 size = screen ? screen->size() : Vec2{Screen::kDefaultWidth, Screen::kDefaultHeight};
    if (at.x < 0.0f || at.y < 0.0f || at.x >= size.x || at.y >= size.y)
        throw ScenarioFailure(path + " is off the screen, its middle at " + point(at));
    // Asks the touch routing what lies uppermost at the point. It may be the widget, something
    // inside it, or something the widget itself sits on; anything else covers it.
    GameObject* top = events(path).topmostAt(at);
    if (!top)
        throw ScenarioFailure(path + " takes no touches: a finger at " + point(at) +
                              " touches nothing");
    // A finger on a caption presses the button it is written on.
    if (!inSubtree(top, widget) && !inSubtree(&widget, *top))
        throw ScenarioFailure(path + " is covered by " + pathOf(*top) + " at " + point(at));
    return at;
}

void ScenarioInput::touchDown(const std::string& path) {
    if (holds(path)) throw ScenarioFailure(path + " is already pressed");
    Finger finger;
    // pressPoint throws before a number is used up or a finger recorded, so a refused press leaves
    // nothing held.
    finger.at = pressPoint(objectAtPath(world_.scene(), path), path);
    finger.id = nextFinger_++;
    // Noted at the moment of the press, so checkTaken demands an owner only for a finger that
    // landed on a selectable. A press on any other widget passes without one.
    finger.onSelectable = events(path).selectableAt(finger.at) != nullptr;
    feed().touchDown(finger.id, finger.at);
    fingers_[path] = finger;
}

void ScenarioInput::checkTaken(const std::string& path) const {
    auto it = fingers_.find(path);
    if (it == fingers_.end() || !it->second.onSelectable) return;
    if (!events(path).owner(it->second.id))
        throw ScenarioFailure(path + " did not take the finger: it is not interactable");
}

void ScenarioInput::touchUp(const std::string& path) {
    auto it = fingers_.find(path);
    if (it == fingers_.end()) throw ScenarioFailure(path + " is not pressed: press it first");
    // Where it came down, as a finger that stayed put: a widget that moved away meanwhile
    // is let go without a click.
    feed().touchUp(it->second.id, it->second.at);
    fingers_.erase(it);
}

void ScenarioInput::cancelTouches() {
    // Returning early also keeps feed() from throwing in a game without input, where a scene
    // change should still work.
    if (fingers_.empty()) return;
    for (const auto& [path, finger] : fingers_) feed().touchCancel(finger.id);
    fingers_.clear();
}

void ScenarioInput::steer(float value) {
    // The controller is announced once, before its first axis event, and stays connected for later
    // calls.
    if (!controllerConnected_) feed().gamepadAdded(kControllerId, "scenario");
    controllerConnected_ = true;
    feed().gamepadAxis(kControllerId, GamepadAxis::LeftX, stickFor(value));
}

void ScenarioInput::key(KeyCode key, bool down) {
    if (down)
        feed().keyDown(key);
    else
        feed().keyUp(key);
}

}  // namespace engine
