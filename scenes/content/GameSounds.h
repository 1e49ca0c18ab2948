#pragma once

#include <string_view>

namespace engine {
class AudioSource;
class GameObject;
class SoundLibrary;
}  // namespace engine

// The game's sounds, all made by code (SoundEffects, MenuMusic). A new sound is a value here
// and a line in the table of GameSounds.cpp.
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
inline constexpr int kSoundCount = static_cast<int>(Sound::MenuMusic) + 1;

// The name the sound has in the sound library.
std::string_view soundName(Sound sound);

// Registers every game sound in the library; the game world does this when it is made.
void addGameSounds(engine::SoundLibrary& library);

// An audio source on the object playing the sound, looping where the sound loops. The sound
// is registered in the world's library first if it is not there yet, so scenes built in a
// bare world (the tests') sound the same.
engine::AudioSource& addSound(engine::GameObject& object, Sound sound);
