#pragma once

#include <array>
#include <string_view>

#include "engine/core/audio/AudioClip.h"

namespace engine {

class AudioSource;
class GameObject;
class World;

// The game's sounds, all made by code.
enum class Sound {
    Engine,         // "engine": loop to pitch with the revs (see EngineTone)
    FreeRev,        // "rev": the engine revved once in neutral
    Click,          // "click": button press
    CountdownBeep,  // "countdown": each second of a start countdown
    Start,          // "start": the "GO" tone
    Whoosh,         // "whoosh": a panel sliding in
    ExhaustPop,     // "pop": exhaust pops on a downshift
    BrakeSqueal,    // "squeal": loop while braking hard at speed
    AirPump,        // "pump": loop while the air suspension moves
    Skid,           // "skid": loop while a tyre slides
    CashRegister,   // "cash": a purchase
    Spray,          // "spray": paint
    FalseStart,     // "wrong": a jump start
    MenuMusic,      // "music": the menu's music loop
};
constexpr int kSoundCount = static_cast<int>(Sound::MenuMusic) + 1;

// Makes each sound on first request and shares it from then on.
class SoundLibrary {
  public:
    // The world's library, created on first use.
    static SoundLibrary& of(World& world);

    AudioClipPtr get(Sound sound);
    // Null for a name that is not one of the sounds.
    AudioClipPtr get(std::string_view name);

    // An audio source on the object, playing the sound, with loop on for the looping ones.
    AudioSource& addSource(GameObject& object, Sound sound);

    static std::string_view name(Sound sound);
    // Sounds made to play with loop on: their end runs on into their start.
    static bool loops(Sound sound);

  private:
    std::array<AudioClipPtr, kSoundCount> clips_;
};

}  // namespace engine
