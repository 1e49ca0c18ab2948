#include "engine/core/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/core/audio/AudioOutput.h"

namespace engine {

AudioOutput* AudioSource::output() const {
    return world().findService<AudioOutput>();
}

AudioSource::~AudioSource() {
    if (voice_ >= 0)
        if (AudioOutput* out = output()) out->stop(voice_);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) return;
    AudioOutput* out = output();
    if (out && voice_ >= 0) out->stop(voice_);
    playing_ = true;
    paused_ = false;
    playbackTime_ = 0.0f;
    ++playCount_;
    voice_ = out ? out->play(*this) : -1;
}

void AudioSource::pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    if (AudioOutput* out = output(); out && voice_ >= 0) out->pause(voice_);
}

void AudioSource::unPause() {
    if (!playing_ || !paused_) return;
    paused_ = false;
    if (AudioOutput* out = output(); out && voice_ >= 0) out->resume(voice_);
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    playbackTime_ = 0.0f;
    if (AudioOutput* out = output(); out && voice_ >= 0) out->stop(voice_);
    voice_ = -1;
}

bool AudioSource::isPlaying() const {
    return playing_ && !paused_;
}

void AudioSource::start() {
    if (playOnAwake) play();
}

void AudioSource::update() {
    if (!isPlaying()) return;
    AudioOutput* out = output();
    if (out && voice_ >= 0) {
        // A device plays at its own pace: it alone says when a one-shot is over.
        if (!out->playing(voice_)) {
            stop();
            return;
        }
        out->update(voice_, *this);
    }
    advanceClock();
}

void AudioSource::advanceClock() {
    // Sound plays in real time, at the pitch: freezing the game (time scale 0) does not hold it.
    playbackTime_ += time().unscaledDeltaTime * std::max(pitch, 0.0f);
    const float length = clip ? clip->length() : 0.0f;
    if (length <= 0.0f || playbackTime_ < length) return;  // no clip: plays until stopped
    if (loop)
        playbackTime_ = std::fmod(playbackTime_, length);
    else if (voice_ < 0)
        stop();  // nothing plays it: the clip's length ends it
    else
        playbackTime_ = length;
}

void AudioSource::onDisable() {
    stop();
}

}  // namespace engine
