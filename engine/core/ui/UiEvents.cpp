/*
 * Takes the frame's touches and sends each one to a widget. A touch that begins is matched to the
 * topmost widget at its position, and the owner map then carries its later phases to that widget
 * wherever the finger goes. Shortcuts are polled after the touches, and typed text goes last to
 * the focused field. The maps and the focus hold plain pointers, so widgets have to be removed
 * from them when they let go, and all are cleared when the scene unloads.
 */
#include "engine/core/ui/UiEvents.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/ButtonShortcut.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/InputField.h"
#include "engine/core/ui/UiLayout.h"

namespace engine {

namespace {

bool catchesTouches(const GameObject& o) {
    if (auto* s = o.getComponent<Selectable>(); s && s->enabled()) return true;
    // A graphic without a Selectable still catches touches, so a panel blocks the widgets behind
    // it.
    for (Graphic* g : o.getComponents<Graphic>())
        if (g->enabled() && g->raycastTarget) return true;
    return false;
}

}  // namespace

UiEvents::UiEvents(World& world, Input& input) : world_(world), input_(input) {}

UiEvents& UiEvents::install(World& world) {
    if (UiEvents* installed = world.findService<UiEvents>()) return *installed;
    if (!world.findService<Screen>()) world.addService(std::make_unique<Screen>());
    // The input service has to exist first, because the routing keeps a reference to it.
    Input& input = Input::install(world);
    UiEvents& events = world.addService(std::make_unique<UiEvents>(world, input));
    world.addSystem(events);
    return events;
}

GameObject* UiEvents::topmostAt(Vec2 point) const {
    GameObject* top = nullptr;
    UiLayout::forEachVisible(world_.scene(), [&](GameObject& o, const UiFrame& frame) {
        // Visits run from back to front, so the last match is the one on top.
        if (frame.rect.contains(point) && catchesTouches(o)) top = &o;
    });
    return top;
}

Selectable* UiEvents::selectableAt(Vec2 point) const {
    // The object hit may be just a picture inside a button, so the search climbs to the nearest
    // enabled Selectable. It ends at the first canvas, after checking the canvas object itself.
    for (GameObject* o = topmostAt(point); o; o = o->parent()) {
        if (auto* s = o->getComponent<Selectable>(); s && s->enabled()) return s;
        if (o->getComponent<Canvas>()) break;
    }
    return nullptr;
}

Selectable* UiEvents::owner(int fingerId) const {
    auto it = owners_.find(fingerId);
    return it == owners_.end() ? nullptr : it->second;
}

void UiEvents::focus(InputField* field) {
    if (focused_ == field) return;
    if (InputField* previous = focused_) previous->deactivate();
    focused_ = field;
}

void UiEvents::unfocus(const InputField& field) {
    // A field that has already lost the focus to another must not clear the new one.
    if (focused_ == &field) focused_ = nullptr;
}

void UiEvents::forget(const Selectable& selectable) {
    // Several fingers may hold the same widget, so every matching entry goes.
    std::erase_if(owners_, [&](const auto& entry) { return entry.second == &selectable; });
}

void UiEvents::beginFrame(World& world) {
    input_.update(world.time().frameCount);
    // Handlers may change the touch list's owner widgets, never the list itself.
    std::vector<Touch> touches = input_.touches();
    for (const Touch& t : touches) route(t);
    pollShortcuts();
    edit();
    // Set last, since touches, shortcuts and the editing keys can all change the focus during this
    // frame.
    input_.setTextInputWanted(focused_ != nullptr);
}

void UiEvents::began(const Touch& touch) {
    Selectable* target = selectableAt(touch.position);
    // A touch anywhere else ends the editing, even on empty space or on a widget that is not
    // interactable.
    if (focused_ && target != focused_) focused_->deactivate();
    if (!target || !target->interactable()) return;
    target->pointerDown(touch);
    // The handler may have hidden the widget again; only a widget still holding the finger owns it.
    if (target->holds(touch.fingerId)) owners_[touch.fingerId] = target;
}

void UiEvents::route(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) return began(touch);
    Selectable* held = owner(touch.fingerId);
    if (!held) return;
    switch (touch.phase) {
        case TouchPhase::Moved:
            held->pointerMove(touch);
            break;
        case TouchPhase::Ended: {
            // Worked out before pointerUp, whose handler may hide or move the widget and so change
            // the answer.
            bool over = selectableAt(touch.position) == held;
            owners_.erase(touch.fingerId);
            held->pointerUp(touch, over);
            break;
        }
        case TouchPhase::Canceled:
            owners_.erase(touch.fingerId);
            held->pointerCancel(touch);
            break;
        default:
            break;
    }
}

void UiEvents::edit() {
    if (!focused_) return;
    InputField* field = focused_;
    field->typeText(input_.inputString());
    // The focus is checked before each step, as handling a backspace may take it away from the
    // field.
    for (int i = 0; i < input_.backspaces() && focused_ == field; ++i) field->backspace();
    if (focused_ == field &&
        (input_.getKeyDown(KeyCode::Return) || input_.getKeyDown(KeyCode::KeypadEnter) ||
         input_.getKeyDown(KeyCode::Escape)))
        field->deactivate();
}

void UiEvents::removeShortcut(const ButtonShortcut& shortcut) {
    std::erase_if(shortcutFingers_, [&](const auto& s) { return s.first == &shortcut; });
}

int UiEvents::shortcutFinger(ButtonShortcut& shortcut) {
    auto it = shortcutFingers_.find(&shortcut);
    if (it == shortcutFingers_.end())
        it = shortcutFingers_.emplace(&shortcut, nextShortcutFinger_--).first;
    return it->second;
}

void UiEvents::pollShortcuts() {
    // Shortcuts press only what a finger could: widgets that are shown. One that holds its
    // widget keeps it, as a finger would, until its input lets go.
    std::vector<ButtonShortcut*> due;
    // The shortcuts are collected before any is polled, so handlers do not change the scene in the
    // middle of this walk.
    UiLayout::forEachVisible(world_.scene(), [&](GameObject& o, const UiFrame&) {
        for (ButtonShortcut* s : o.getComponents<ButtonShortcut>())
            if (s->enabled()) due.push_back(s);
    });
    // A shortcut whose widget is no longer shown is still polled while held, or its release would
    // go unnoticed.
    for (const auto& [s, finger] : shortcutFingers_)
        if (s->held() && std::find(due.begin(), due.end(), s) == due.end()) due.push_back(s);
    for (ButtonShortcut* s : due)
        if (s->isActiveAndEnabled()) s->poll(input_, shortcutFinger(*s));  // handlers may hide some
}

void UiEvents::sceneUnloading(World&) {
    // The entries are just dropped: no widget gets a cancel and the focused field is not
    // deactivated.
    shortcutFingers_.clear();
    owners_.clear();
    focused_ = nullptr;
}

}  // namespace engine
