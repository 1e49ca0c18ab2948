/*
 * Toggles the animator's state integer on each key press. State 1 becomes 2 and any other value
 * becomes 1, so a part at 0 goes to 1 first.
 */
#include "instruments/OpenElement.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/Animator.h"

void OpenElement::start() {
    Opening = gameObject().getComponent<engine::Animator>();
}

void OpenElement::update() {
    const auto* input = world().findService<engine::Input>();
    if (!Opening || !input || !input->getKeyDown(keyboard)) return;
    int state = Opening->getInteger(kStateParameter);
    Opening->setInteger(kStateParameter, state == 1 ? 2 : 1);
}
