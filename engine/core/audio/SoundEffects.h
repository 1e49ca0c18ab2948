#pragma once

#include "engine/core/audio/AudioClip.h"

// The generators behind the sound library, one per sound. Loops are made so that their last
// sample runs on into their first; one-shots start and end at silence.
namespace engine::sounds {

// Sample rate of the effects; the engine loop and the music use the lower one.
constexpr int kEffectRate = 44100;
constexpr int kLowRate = 22050;

// The engine loop plays its firing frequency at pitch 1. Its length is a whole number of
// engine cycles (two firings each), so it loops without a seam.
constexpr int kEngineFiringPeriod = 350;  // samples at kLowRate: 63 Hz
constexpr int kEngineFirings = 32;
constexpr float kEngineFiringHz = float(kLowRate) / kEngineFiringPeriod;

AudioClip engineLoop();
AudioClip freeRev();
AudioClip click();
AudioClip countdownBeep();
AudioClip startTone();
AudioClip whoosh();
AudioClip exhaustPop();
AudioClip brakeSqueal();
AudioClip airPump();
AudioClip skid();
AudioClip cashRegister();
AudioClip spray();
AudioClip falseStart();

}  // namespace engine::sounds
