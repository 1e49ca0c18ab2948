#pragma once

#include "engine/core/audio/AudioClip.h"

// The generators of the game's sounds, one per sound (see GameSounds). Loops are made so that
// their last sample runs on into their first; one-shots start and end at silence.
namespace sounds {

// Sample rate of the effects; the engine loop and the music use the lower one.
constexpr int kEffectRate = 44100;
constexpr int kLowRate = 22050;

// The engine loop plays its firing frequency at pitch 1. Its length is a whole number of
// engine cycles (two firings each), so it loops without a seam.
constexpr int kEngineFiringPeriod = 350;  // samples at kLowRate: 63 Hz
constexpr int kEngineFirings = 32;
constexpr float kEngineFiringHz = float(kLowRate) / kEngineFiringPeriod;

engine::AudioClip engineLoop();
engine::AudioClip freeRev();
engine::AudioClip click();
engine::AudioClip countdownBeep();
engine::AudioClip startTone();
engine::AudioClip whoosh();
engine::AudioClip exhaustPop();
engine::AudioClip brakeSqueal();
engine::AudioClip airPump();
engine::AudioClip skid();
engine::AudioClip cashRegister();
engine::AudioClip spray();
engine::AudioClip falseStart();

}  // namespace sounds
