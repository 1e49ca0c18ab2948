/*
 * Maps each sound name to a generator and, once made, its clip. Registering is cheap because add
 * only stores the generator; get runs it on the first request and returns the same shared clip
 * afterwards. addSource looks its name up once, so a sound must be registered before sources are
 * made for it.
 */
#include "engine/core/audio/SoundLibrary.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioSource.h"

namespace engine {

SoundLibrary& SoundLibrary::of(World& world) {
    if (SoundLibrary* library = world.findService<SoundLibrary>()) return *library;
    return world.addService(std::make_unique<SoundLibrary>());
}

void SoundLibrary::add(const std::string& name, Generator make, bool loops) {
    // Replacing an entry also drops its clip, so the next get runs the new generator, while
    // sources already holding the old clip keep it.
    entries_[name] = Entry{std::move(make), loops, nullptr};
}

bool SoundLibrary::has(std::string_view name) const {
    return entries_.find(name) != entries_.end();
}

bool SoundLibrary::loops(std::string_view name) const {
    auto it = entries_.find(name);
    return it != entries_.end() && it->second.loops;
}

std::vector<std::string> SoundLibrary::names() const {
    std::vector<std::string> out;
    for (const auto& [name, entry] : entries_) out.push_back(name);
    return out;
}

AudioClipPtr SoundLibrary::get(std::string_view name) {
    auto it = entries_.find(name);
    if (it == entries_.end()) return nullptr;
    Entry& entry = it->second;
    if (!entry.made) {
        AudioClip clip = entry.make();
        // The registered name replaces any name the generator gave the clip.
        clip.name = it->first;
        entry.made = std::make_shared<const AudioClip>(std::move(clip));
    }
    return entry.made;
}

AudioSource& SoundLibrary::addSource(GameObject& object, std::string_view name) {
    auto& source = object.addComponent<AudioSource>();
    source.clip = get(name);
    source.loop = loops(name);
    if (!source.clip)
        object.world().log().error("No sound \"" + std::string(name) + "\" for " + object.name() +
                                   "; it stays silent");
    return source;
}

}  // namespace engine
