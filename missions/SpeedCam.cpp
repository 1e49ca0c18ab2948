/*
 * Measures the player's car on entry and runs the flash as a sequence that a new entry replaces.
 */
#include "missions/SpeedCam.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/NumberFormat.h"
#include "state/Keys.h"

void SpeedCam::onTriggerEnter(engine::GameObject& other) {
    if (!other.compareTag("Player")) return;
    if (flash_ != 0) stopSequence(flash_);
    flash_ = startSequence(lightGo());
}

engine::Sequence SpeedCam::lightGo() {
    // Rounding comes before the comparison: 15.4 gives 55.44, so 55 and no flash; 15.5 gives 55.8,
    // so 56 and a flash.
    speed = engine::roundHalfEven(keys().getFloat(keys::CarSpeed) * MetricsMultiplyer);
    if (speed > kLimitKmh) {
        keys().setInt(keys::SpeedCam, 1);
        showLights(true);
    }
    // A slow pass waits too, so lights still burning from a stopped flash go out.
    co_await engine::WaitSeconds{kFlashSeconds};
    showLights(false);
    flash_ = 0;
}

void SpeedCam::showLights(bool shown) {
    for (engine::GameObject* light : lights)
        if (light) light->setActive(shown);
}
