/*
 * Steps the active view on the button or the C key, switches the view objects and passes flags to
 * other components through the key store.
 */
#include "instruments/SimpleActivatorMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/Text.h"
#include "state/Keys.h"

void SimpleActivatorMenu::onEnable() {
    // Only the index and caption go back to the first view; no view is switched on or off here.
    m_CurrentActiveObject = 0;
    showCaption();
}

void SimpleActivatorMenu::update() {
    const auto* input = world().findService<engine::Input>();
    if (input && input->getKeyDown(engine::KeyCode::C)) NextCamera();
}

void SimpleActivatorMenu::NextCamera() {
    ResetCams();
    auto count = static_cast<std::int32_t>(objects.size());
    if (count == 0) return;
    // A scene index outside the list starts again at the first view.
    std::int32_t next = m_CurrentActiveObject + 1;
    if (next < 0 || next >= count) next = 0;
    // The view before next in cycling order is the one switched off. In a list of one that is the
    // same object, so the switch-off must come before the switch-on.
    engine::GameObject* previous = objects[static_cast<size_t>(next == 0 ? count - 1 : next - 1)];
    if (previous) previous->setActive(false);
    engine::GameObject* view = objects[static_cast<size_t>(next)];
    if (view) view->setActive(true);
    m_CurrentActiveObject = next;
    showCaption();
    if (view && view->name() == kInteriorView) {
        keys().setInt(keys::tachInside, 1);
        keys().setInt(keys::tach, 1);
    } else {
        keys().setInt(keys::tachInside, 0);
    }
}

void SimpleActivatorMenu::Touch(int Touched) {
    keys().setInt(keys::Touch, Touched);
    keys().setInt(keys::CamTouched, 1);
}

void SimpleActivatorMenu::ResetCams() {
    keys().setInt(keys::CamRes, 1);
}

void SimpleActivatorMenu::showCaption() {
    // A negative index wraps to a huge unsigned value and fails the bounds check, which leaves the
    // caption as it was.
    auto index = static_cast<size_t>(m_CurrentActiveObject);
    if (camSwitchButton && index < objects.size() && objects[index])
        camSwitchButton->text = objects[index]->name();
}
