/*
 * Turns each frame's touches and keys into calls on the scene's widgets. beginFrame() updates the
 * input, routes the touches, then runs the shortcuts and last the typing into the focused field. A
 * widget that accepts a finger is recorded in owners_, and that finger's later moves, lift or
 * cancel go to it wherever the finger is. The tables hold plain pointers, so forget(), unfocus(),
 * removeShortcut() and sceneUnloading() exist to drop them.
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
    for (Graphic* g : o.getComponents<Graphic>())
        if (g->enabled() && g->raycastTarget) return true;
    return false;
}

}  // namespace

UiEvents::UiEvents(World& world, Input& input) : world_(world), input_(input) {}

UiEvents& UiEvents::install(World& world) {
    if (UiEvents* installed = world.findService<UiEvents>()) return *installed;
    if (!world.findService<Screen>()) world.addService(std::make_unique<Screen>());
    Input& input = Input::install(world);
    return world.addService(std::make_unique<UiEvents>(world, input));
}

GameObject* UiEvents::topmostAt(Vec2 point) const {
    GameObject* top = nullptr;
    UiLayout::forEachVisible(world_.scene(), [&](GameObject& o, const UiFrame& frame) {
        // Each hit replaces the one before, so the widget visited last counts as the topmost.
        if (frame.reaches(point) && catchesTouches(o)) top = &o;
    });
    return top;
}

Selectable* UiEvents::selectableAt(Vec2 point) const {
    // A touch on a label or image climbs to the nearest enabled Selectable, but not past its
    // canvas. When there is none the touch goes nowhere: widgets beneath the topmost one are not
    // tried.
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
    // The new field is stored after the old one has deactivated, so an unfocus() made meanwhile
    // cannot clear it.
    if (InputField* previous = focused_) previous->deactivate();
    focused_ = field;
}

void UiEvents::unfocus(const InputField& field) {
    if (focused_ == &field) focused_ = nullptr;
}

void UiEvents::cancelFinger(const Touch& touch) {
    Selectable* held = owner(touch.fingerId);
    if (!held) return;
    // Ownership ends before the handler runs, so a handler that cancels the same finger again
    // finds no owner and stops there.
    owners_.erase(touch.fingerId);
    held->pointerCancel(touch);
}

void UiEvents::forget(const Selectable& selectable) {
    std::erase_if(owners_, [&](const auto& entry) { return entry.second == &selectable; });
}

void UiEvents::beginFrame(World& world) {
    input_.update(world.time().frameCount);
    // Handlers may change the touch list's owner widgets, never the list itself.
    std::vector<Touch> touches = input_.touches();
    for (const Touch& t : touches) route(t);
    pollShortcuts();
    edit();
    // Comes last, so focus gained or lost during this frame's routing and typing already counts.
    input_.setTextInputWanted(focused_ != nullptr);
}

void UiEvents::began(const Touch& touch) {
    Selectable* target = selectableAt(touch.position);
    // A finger down anywhere but on the focused field ends the editing, empty space included.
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
            // A lift is a click only if the owner is still the selectable under the finger;
            // pressing one button and lifting over another clicks neither.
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
    // Typing or deleting may end the focus or move it, so the later steps compare focused_ with
    // this field and stop once they differ.
    InputField* field = focused_;
    field->typeText(input_.inputString());
    for (int i = 0; i < input_.backspaces() && focused_ == field; ++i) field->backspace();
    if (focused_ == field &&
        (input_.getKeyDown(KeyCode::Return) || input_.getKeyDown(KeyCode::KeypadEnter) ||
         input_.getKeyDown(KeyCode::Escape)))
        field->deactivate();
}

void UiEvents::addShortcut(ButtonShortcut& shortcut) {
    // The search of a new scene may find a shortcut that is also added when enabled; a second
    // entry would poll it twice a frame.
    if (std::find(shortcuts_.begin(), shortcuts_.end(), &shortcut) == shortcuts_.end())
        shortcuts_.push_back(&shortcut);
}

void UiEvents::removeShortcut(const ButtonShortcut& shortcut) {
    std::erase(shortcuts_, &shortcut);
    std::erase_if(shortcutFingers_, [&](const auto& s) { return s.first == &shortcut; });
}

// The made-up finger id is kept until the shortcut is removed or the scene unloads, so a press and
// its release carry the same one. Ids count down, giving each new shortcut a different one.
int UiEvents::shortcutFinger(ButtonShortcut& shortcut) {
    auto it = shortcutFingers_.find(&shortcut);
    if (it == shortcutFingers_.end())
        it = shortcutFingers_.emplace(&shortcut, nextShortcutFinger_--).first;
    return it->second;
}

// A scene's components are enabled only after the input of its first frame is routed: that
// once, its shortcuts are looked for; from then on they come and go as they are enabled.
void UiEvents::findShortcutsOfNewScene() {
    for (Component* c : world_.scene().components()) {
        auto* shortcut = dynamic_cast<ButtonShortcut*>(c);
        if (shortcut && shortcut->isActiveAndEnabled()) addShortcut(*shortcut);
    }
}

void UiEvents::pollShortcuts() {
    // Shortcuts press only what a finger could: widgets that are shown. One that holds its
    // widget keeps it, as a finger would, until its input lets go.
    if (!world_.scene().started()) findShortcutsOfNewScene();
    // Handlers may add or remove shortcuts, which would upset a walk over shortcuts_ itself, so
    // they run from this copy.
    std::vector<ButtonShortcut*> due;
    for (ButtonShortcut* s : shortcuts_)
        if (s->held() || UiLayout::shownFrame(s->gameObject())) due.push_back(s);
    // Handlers may hide some.
    for (ButtonShortcut* s : due)
        if (s->isActiveAndEnabled()) s->releaseIfLetGo(input_, shortcutFinger(*s));
    // Presses wait until all releases are done, so a widget let go by one shortcut can be pressed
    // by another in the same frame.
    for (ButtonShortcut* s : due)
        if (s->isActiveAndEnabled()) s->pressIfDown(input_, shortcutFinger(*s));
}

void UiEvents::sceneUnloading(World&) {
    // No handler is called here: held fingers are not cancelled and the focused field is not
    // deactivated, their pointers are just dropped.
    shortcuts_.clear();
    shortcutFingers_.clear();
    owners_.clear();
    focused_ = nullptr;
}

}  // namespace engine
