/*
 * Pressing stores a direction and starts a short delayed check that may play the pump sound;
 * releasing clears the direction and pauses the sound.
 */
#include "vehicle/RideHeight.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/audio/AudioSource.h"
#include "state/Keys.h"

void RideHeight::start() {
    keys().deleteKey(keys::RideH);
    keys().deleteKey(keys::AirDone);
    const bool show = hasAirSuspension(keys().getInt(keys::Car));
    for (engine::GameObject* button : btns)
        if (button) button->setActive(show);
}

bool RideHeight::hasAirSuspension(std::int32_t car) {
    return car == 1 || car == 2;
}

void RideHeight::press(std::int32_t dir) {
    // The direction is stored before the sequence starts because pump reads it back after its
    // delay. A tap released within 0.05 seconds therefore stays silent.
    keys().setInt(keys::RideH, dir);
    startSequence(pump());
}

void RideHeight::dePress() {
    keys().setInt(keys::RideH, kNoButton);
    if (ps) ps->pause();
}

engine::Sequence RideHeight::pump() {
    co_await engine::WaitSeconds{kPumpDelay};
    // Only while the body is still on its way and the button is still held.
    const bool moving = keys().getInt(keys::AirDone) == 0;
    if (moving && keys().getInt(keys::RideH) != kNoButton && ps) ps->play();
}
