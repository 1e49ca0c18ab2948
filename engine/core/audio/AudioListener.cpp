#include "engine/core/audio/AudioListener.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioOutput.h"

namespace engine {

// After the cameras have followed their targets this frame.
void AudioListener::lateUpdate() {
    if (AudioOutput* out = world().findService<AudioOutput>())
        out->setListenerPose(transform().position(), transform().rotation());
}

}  // namespace engine
