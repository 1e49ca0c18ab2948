/*
 * Keeps one table row for each game sound and hands the rows to a sound library, either all at
 * once or singly when an object needs a sound its world's library lacks. Both paths go through the
 * same helper, so a sound gets the same name, generator and looping whichever way it arrives.
 */
#include "scenes/content/GameSounds.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/audio/SoundLibrary.h"
#include "scenes/content/MenuMusic.h"
#include "scenes/content/SoundEffects.h"

namespace {

struct SoundInfo {
    Sound sound;
    std::string_view name;
    bool loops;
    engine::AudioClip (*make)();
};

// In the order of the Sound values.
constexpr std::array<SoundInfo, kSoundCount> kSounds{{
    {Sound::Engine, "engine", true, sounds::engineLoop},
    {Sound::FreeRev, "rev", false, sounds::freeRev},
    {Sound::Click, "click", false, sounds::click},
    {Sound::CountdownBeep, "countdown", false, sounds::countdownBeep},
    {Sound::Start, "start", false, sounds::startTone},
    {Sound::Whoosh, "whoosh", false, sounds::whoosh},
    {Sound::ExhaustPop, "pop", false, sounds::exhaustPop},
    {Sound::BrakeSqueal, "squeal", true, sounds::brakeSqueal},
    {Sound::AirPump, "pump", true, sounds::airPump},
    {Sound::Skid, "skid", true, sounds::skid},
    {Sound::CashRegister, "cash", false, sounds::cashRegister},
    {Sound::Spray, "spray", false, sounds::spray},
    {Sound::FalseStart, "wrong", false, sounds::falseStart},
    {Sound::MenuMusic, "music", true, sounds::menuMusic},
}};

// The enum value itself is the index and the row's sound field is not consulted, so a row out of
// place would give a sound another's name and generator.
const SoundInfo& info(Sound sound) {
    return kSounds[static_cast<size_t>(sound)];
}

void add(engine::SoundLibrary& library, const SoundInfo& s) {
    library.add(std::string(s.name), s.make, s.loops);
}

}  // namespace

std::string_view soundName(Sound sound) {
    return info(sound).name;
}

void addGameSounds(engine::SoundLibrary& library) {
    for (const SoundInfo& s : kSounds) add(library, s);
}

engine::AudioSource& addSound(engine::GameObject& object, Sound sound) {
    engine::SoundLibrary& library = engine::SoundLibrary::of(object.world());
    // Only a missing sound is added, so asking for the same sound again reuses the entry.
    if (!library.has(soundName(sound))) add(library, info(sound));
    return library.addSource(object, soundName(sound));
}
