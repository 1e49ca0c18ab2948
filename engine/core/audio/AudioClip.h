#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Mono samples at a fixed rate; the game's sounds are made by code.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;  // -1 to 1
    float length() const { return samples.empty() ? 0.0f : float(samples.size()) / sampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
