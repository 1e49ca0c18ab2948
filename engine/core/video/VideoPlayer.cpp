/*
 * Runs a clip in stages: prepare() creates the picture and the decoder, update() polls the decoder
 * until it is ready, and from then on it moves the clip time forward and asks for the matching
 * frame. wantsToPlay_ remembers a play() that came too early, while playing_ is set only once the
 * decoder is ready.
 */
#include "engine/core/video/VideoPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/video/VideoDecoder.h"
#include "engine/core/video/VideoService.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::prepare() {
    // A clip that failed to open is not tried again, so later calls do not repeat the error.
    if (decoder_ || failed_) return;
    startDecoder();
}

void VideoPlayer::startDecoder() {
    VideoService& service = videoService(world());
    texture_ = service.createTexture(gameObject().name());
    decoder_ = service.createDecoder();
    if (!decoder_->open(clip)) {
        log().error("VideoPlayer: cannot play \"" + clip + "\"");
        decoder_.reset();
        failed_ = true;
        return;
    }
    if (decoder_->ready()) decoder_->showFrameAt(0.0, *texture_);
}

void VideoPlayer::play() {
    prepare();
    wantsToPlay_ = true;
    playing_ = isPrepared();
}

void VideoPlayer::pause() {
    wantsToPlay_ = false;
    playing_ = false;
}

void VideoPlayer::stop() {
    pause();
    time_ = 0.0;
    if (!decoder_ || !decoder_->ready()) return;
    decoder_->rewind();
    decoder_->showFrameAt(0.0, *texture_);
}

bool VideoPlayer::isPrepared() const {
    return decoder_ && decoder_->ready();
}

double VideoPlayer::length() const {
    return decoder_ ? decoder_->length() : 0.0;
}

void VideoPlayer::update() {
    if (!decoder_) return;
    if (!decoder_->ready()) {
        // Real time, so a clip gets ready even while game time is slowed or stopped.
        decoder_->poll(Component::time().unscaledDeltaTime);
        if (!decoder_->ready()) return;
        decoder_->showFrameAt(0.0, *texture_);
        playing_ = wantsToPlay_;
        return;
    }
    if (playing_) advance(Component::time().deltaTime);
}

void VideoPlayer::advance(double seconds) {
    time_ += seconds;
    if (decoder_->showFrameAt(time_, *texture_)) return;
    if (!isLooping) {
        playing_ = wantsToPlay_ = false;
        return;
    }
    // The overshoot is dropped: in a 5 s clip, 4.99 s plus 0.02 s restarts at 0, not 0.01. The
    // rewind comes first because decoders expect time to move only forward.
    decoder_->rewind();
    time_ = 0.0;
    decoder_->showFrameAt(time_, *texture_);
}

void VideoPlayer::onDisable() {
    pause();
}

}  // namespace engine
