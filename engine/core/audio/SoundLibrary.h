#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/audio/AudioClip.h"

namespace engine {

class AudioSource;
class GameObject;
class World;

// Sounds made by code, by name. The game registers a generator for each of its sounds; the
// library makes a clip the first time it is asked for and shares it from then on.
class SoundLibrary {
  public:
    using Generator = std::function<AudioClip()>;

    // The world's library, created empty on first use.
    static SoundLibrary& of(World& world);

    // Registers the sound of that name (replacing one of the same name). A looping sound is
    // made so that its end runs on into its start; its sources play with loop on.
    void add(const std::string& name, Generator make, bool loops = false);
    bool has(std::string_view name) const;
    bool loops(std::string_view name) const;
    std::vector<std::string> names() const;

    // The clip, named after its sound; null for a name that is not registered.
    AudioClipPtr get(std::string_view name);
    // An audio source on the object, playing the sound, with loop on for a looping one. A
    // name that is not registered gives a silent source and a line in the log.
    AudioSource& addSource(GameObject& object, std::string_view name);

  private:
    struct Entry {
        Generator make;
        bool loops = false;
        AudioClipPtr made;
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
