/*
 * Builds a world's sounds on demand and hands the finished clips out as shared pointers. One table
 * ties each enum value to its name, its loop flag and the function that makes its samples. A
 * request by value indexes that table, and a request by name scans it and then goes through the
 * same cache. The first request for a sound runs its generator inside the call, so it takes longer
 * than later ones.
 */
#include "engine/core/audio/SoundLibrary.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"
#include "engine/core/audio/MenuMusic.h"
#include "engine/core/audio/SoundEffects.h"

namespace engine {

namespace {

struct SoundInfo {
    Sound sound;
    std::string_view name;
    bool loops;
    AudioClip (*make)();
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

// Indexes by the enum's number, so the rows must keep the order of the Sound values: Click is 2
// and has to be the third row.
const SoundInfo& info(Sound sound) {
    return kSounds[static_cast<size_t>(sound)];
}

}  // namespace

SoundLibrary& SoundLibrary::of(World& world) {
    if (SoundLibrary* library = world.findService<SoundLibrary>()) return *library;
    return world.addService(std::make_unique<SoundLibrary>());
}

AudioClipPtr SoundLibrary::get(Sound sound) {
    // A reference to the slot, so the assignment below fills the cache itself.
    AudioClipPtr& clip = clips_[static_cast<size_t>(sound)];
    if (!clip) {
        AudioClip made = info(sound).make();
        // The name is set while the clip can still be changed; after the next line it is shared as
        // const.
        made.name = info(sound).name;
        clip = std::make_shared<const AudioClip>(std::move(made));
    }
    return clip;
}

AudioClipPtr SoundLibrary::get(std::string_view name) {
    for (const SoundInfo& s : kSounds)
        if (s.name == name) return get(s.sound);
    return nullptr;
}

AudioSource& SoundLibrary::addSource(GameObject& object, Sound sound) {
    auto& source = object.addComponent<AudioSource>();
    source.clip = get(sound);
    source.loop = loops(sound);
    return source;
}

std::string_view SoundLibrary::name(Sound sound) {
    return info(sound).name;
}
bool SoundLibrary::loops(Sound sound) {
    return info(sound).loops;
}

}  // namespace engine
