#include "vehicle/CarEngineSound.h"

#include "engine/core/Math.h"
#include "engine/core/audio/AudioSource.h"
#include "vehicle/CarController.h"

void CarEngineSound::start() {
    if (!engineSound) return;
    engineSound->loop = true;
    engineSound->play();
}

void CarEngineSound::update() {
    if (!car || !engineSound) return;
    engineSound->pitch = engine::lerpf(idlePitch, redlinePitch, car->Revs());
    engineSound->volume = engine::lerpf(offThrottleVolume, fullThrottleVolume, car->AccelInput());
}
