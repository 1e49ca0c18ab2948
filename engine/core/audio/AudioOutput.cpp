#include "engine/core/audio/AudioOutput.h"

#include <memory>

#include "engine/core/World.h"

namespace engine {

AudioOutput& AudioOutput::of(World& world) {
    if (AudioOutput* out = world.findService<AudioOutput>()) return *out;
    return world.addService(std::make_unique<AudioOutput>());
}

void AudioOutput::setListenerVolume(float v) {
    // Written so that NaN, like any value below the range, gives silence.
    listenerVolume_ = v > 1.0f ? 1.0f : (v > 0.0f ? v : 0.0f);
}

}  // namespace engine
