#include "engine/core/audio/AudioSource.h"

#include "engine/core/World.h"
#include "engine/core/audio/AudioOutput.h"

namespace engine {

AudioOutput* AudioSource::output() const { return world().findService<AudioOutput>(); }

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

bool AudioSource::isPlaying() const { return playing_ && !paused_; }

void AudioSource::start() {
    if (playOnAwake) play();
}

void AudioSource::update() {
    if (!isPlaying()) return;
    AudioOutput* out = output();
    if (out && voice_ >= 0) out->update(voice_, *this);
    // Time runs at the pitch; a one-shot ends with its clip (a source with no clip plays
    // until stopped).
    playbackTime_ += time().deltaTime * pitch;
    if (clip && clip->length() > 0.0f && playbackTime_ >= clip->length()) {
        if (loop) {
            playbackTime_ -= clip->length();
        } else {
            stop();
            return;
        }
    }
    if (out && voice_ >= 0 && !out->playing(voice_)) stop();
}

void AudioSource::onDisable() { stop(); }

}  // namespace engine
