/*
 * Starts one looping sound, then retunes it each frame from the car's revs and accelerator input;
 * without a car it plays on unchanged.
 */
#include "vehicle/CarEngineSound.h"

#include "engine/core/audio/AudioSource.h"
#include "engine/core/audio/EngineTone.h"
#include "vehicle/CarController.h"

void CarEngineSound::start() {
    if (!engineSound) return;
    engineSound->loop = true;
    engineSound->play();
}

void CarEngineSound::update() {
    if (!car || !engineSound) return;
    const engine::EngineTone tone = engine::EngineTone::at(car->Revs(), car->AccelInput());
    engineSound->pitch = tone.pitch;
    engineSound->volume = tone.volume;
}
