#pragma once

#include <map>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/core/World.h"
#include "engine/core/input/Touch.h"

namespace engine {

class ButtonShortcut;
class GameObject;
class Input;
class InputField;
class Selectable;

// Routes every touch to the widget under it, one finger at a time: a finger that touches
// down on a widget belongs to it until it lifts or is cancelled. Runs at the start of each
// frame, once the frame's input is sorted. Also feeds typed text to the focused field.
class UiEvents : public WorldSystem {
  public:
    UiEvents(World& world, Input& input);
    // Adds the screen, the input service and the event routing to the world, each unless it
    // is there already.
    static UiEvents& install(World& world);

    // The topmost active widget object that catches touches at this point, if any.
    GameObject* topmostAt(Vec2 point) const;
    // The button or field that a touch at this point would press, if any.
    Selectable* selectableAt(Vec2 point) const;
    Selectable* owner(int fingerId) const;

    Input& input() const { return input_; }
    InputField* focusedField() const { return focused_; }
    // Called by the fields themselves.
    void focus(InputField* field);
    void unfocus(const InputField& field);
    void forget(const Selectable& selectable);
    // Takes a finger from the widget it pressed, without a click, as when a list starts to
    // scroll under it. The finger presses nothing more until it lifts.
    void cancelFinger(const Touch& touch);
    void addShortcut(ButtonShortcut& shortcut);
    void removeShortcut(const ButtonShortcut& shortcut);

    void beginFrame(World& world) override;
    void sceneUnloading(World& world) override;

  private:
    void route(const Touch& touch);
    void began(const Touch& touch);
    void edit();
    void findShortcutsOfNewScene();
    void pollShortcuts();
    int shortcutFinger(ButtonShortcut& shortcut);

    World& world_;
    Input& input_;
    std::map<int, Selectable*> owners_;
    InputField* focused_ = nullptr;
    // The enabled shortcuts, in the order they were enabled. Each presses its widget as a
    // finger of its own, numbered below any real one.
    static constexpr int kFirstShortcutFinger = -1000;
    std::vector<ButtonShortcut*> shortcuts_;
    std::map<ButtonShortcut*, int> shortcutFingers_;
    int nextShortcutFinger_ = kFirstShortcutFinger;
};

}  // namespace engine
