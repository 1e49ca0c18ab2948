#pragma once

#include "engine/core/audio/AudioClip.h"

namespace sounds {

// Eight bars of a light tune in C major (16 s at 120 beats a minute) that loop without a
// seam: notes ringing past the end carry on at the start.
engine::AudioClip menuMusic();

}  // namespace sounds
