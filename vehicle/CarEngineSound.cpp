/*
 * Loops one engine note and retunes it from the car through EngineTone.
 */
#include "vehicle/CarEngineSound.h"

#include "engine/core/audio/AudioSource.h"
#include "vehicle/CarController.h"
#include "vehicle/EngineTone.h"

void CarEngineSound::start() {
    if (!engineSound) return;
    engineSound->loop = true;
    engineSound->play();
}

void CarEngineSound::update() {
    // Without a car the note plays on at its existing pitch and volume.
    if (!car || !engineSound) return;
    const EngineTone tone = EngineTone::at(car->Revs(), car->AccelInput());
    engineSound->pitch = tone.pitch;
    engineSound->volume = tone.volume;
}
