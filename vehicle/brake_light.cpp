#include "vehicle/brake_light.h"

#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/render/Light.h"

void brake_light::update() {
    const auto* input = world().findService<engine::Input>();
    if (!input) return;
    const int events = input->getKeyDown(keyboard) + input->getKeyDown(keyboard2) +
                       input->getKeyUp(keyboard) + input->getKeyUp(keyboard2);
    if (events % 2 == 0) return;  // an even number of toggles leaves every light as it is
    for (engine::Light* light : lights)
        if (light) light->setEnabled(!light->enabled());
}
