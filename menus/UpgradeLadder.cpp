/*
 * Rereads the car's upgrade count each frame and colours that many rungs: 2 marks rungs 0 and 1 as
 * bought.
 */
#include "menus/UpgradeLadder.h"

#include "engine/core/KeyStore.h"
#include "engine/core/ui/Image.h"
#include "menus/GarageSelector.h"

void UpgradeLadder::update() {
    if (!gs) return;
    int done = keys().getInt(keys::ComposedKey(counter_, gs->Index));
    for (size_t i = 0; i < rungs.size(); ++i)
        if (rungs[i]) rungs[i]->color = static_cast<int>(i) < done ? bought : open;
}
