/*
 * Inverts each light from its own state, so mixed lights stay mixed.
 */
#include "vehicle/on_off_light.h"

#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/render/Light.h"

void on_off_light::update() {
    const auto* input = world().findService<engine::Input>();
    // Without an Input service the lights stay unchanged.
    if (!input || !input->getKeyDown(keyboard)) return;
    for (engine::Light* light : lights)
        if (light) light->setEnabled(!light->enabled());
}
