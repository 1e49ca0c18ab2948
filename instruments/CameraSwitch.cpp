/*
 * Cycles through a list of objects, making one active and the others inactive at each step, and
 * shows its name in the caption. Enabling only refreshes the caption.
 */
#include "instruments/CameraSwitch.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"

void CameraSwitch::onEnable() {
    showCaption();
}

void CameraSwitch::NextCamera() {
    auto count = static_cast<std::int32_t>(objects.size());
    if (count == 0) return;
    // A scene index outside the list starts again at the first view.
    std::int32_t next = m_CurrentActiveObject + 1;
    // With three objects, index 2 moves on to 3 and wraps to 0.
    if (next < 0 || next >= count) next = 0;
    for (std::int32_t i = 0; i < count; ++i)
        if (engine::GameObject* o = objects[static_cast<size_t>(i)]) o->setActive(i == next);
    m_CurrentActiveObject = next;
    showCaption();
}

void CameraSwitch::showCaption() {
    // A negative index turns into a huge size_t, so the bounds check rejects it.
    auto index = static_cast<size_t>(m_CurrentActiveObject);
    if (text && index < objects.size() && objects[index]) text->text = objects[index]->name();
}
