/*
 * Keeps the list of fingers holding a widget and turns it into a single press, which starts when
 * the first finger is added and ends when the last is removed.
 */
#include "engine/core/ui/Selectable.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/core/ui/UiEvents.h"

namespace engine {

void Selectable::setInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) releaseAll();
}

bool Selectable::holds(int fingerId) const {
    return std::find(fingers_.begin(), fingers_.end(), fingerId) != fingers_.end();
}

void Selectable::pointerDown(const Touch& touch) {
    if (!interactable_ || holds(touch.fingerId)) return;
    fingers_.push_back(touch.fingerId);
    if (fingers_.size() == 1) pressStarted(touch);
}

void Selectable::pointerMove(const Touch& touch) {
    if (holds(touch.fingerId)) fingerMoved(touch);
}

void Selectable::pointerUp(const Touch& touch, bool over) {
    removeFinger(touch.fingerId, over);
}

void Selectable::pointerCancel(const Touch& touch) {
    removeFinger(touch.fingerId, false);
}

void Selectable::removeFinger(int fingerId, bool clicked) {
    if (!holds(fingerId)) return;
    std::erase(fingers_, fingerId);
    if (fingers_.empty()) pressEnded(clicked);
}

void Selectable::releaseAll() {
    if (fingers_.empty()) return;
    // Emptied before pressEnded runs, so a handler that comes back here, say by hiding the widget,
    // finds no fingers and does not end the press twice.
    fingers_.clear();
    // The routing drops its owner entries as well, so later events of these fingers are not sent
    // here.
    if (auto* events = world().findService<UiEvents>()) events->forget(*this);
    pressEnded(false);
}

void Selectable::onDisable() {
    releaseAll();
}

}  // namespace engine
