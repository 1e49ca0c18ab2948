/*
 * Runs one advert as a small state machine stepped by update(): preparing, playing, watched, over.
 * start() mutes the listener and starts the clip; the buttons and update() all leave through
 * end(), which acts once, restores the volume, reports the result and destroys the overlay. The
 * destructor restores the volume too, for an overlay removed without a result.
 */
#include "services/AdvertPlayer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioOutput.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/Text.h"
#include "engine/core/video/VideoPlayer.h"

void AdvertPlayer::start() {
    auto& output = engine::AudioOutput::of(world());
    heldVolume_ = output.listenerVolume();
    output.setListenerVolume(0.0f);
    if (closeButton) closeButton->setActive(false);
    video->prepare();
    video->play();
}

AdvertPlayer::~AdvertPlayer() {
    restoreSound();
}

void AdvertPlayer::update() {
    if (over_ || watched_) return;
    // Tested before isPrepared(), so a clip that fails while preparing ends the advert instead of
    // leaving it waiting.
    if (video->failed()) return end(ShowResult::Failed);
    if (!video->isPrepared()) return;
    if (screen && video->texture()) screen->texture = video->texture()->name;
    if (video->isPlaying()) {
        started_ = true;
        showProgress();
        return;
    }
    // Not playing counts as the end only after playing was seen once; a prepared clip may not have
    // begun yet.
    if (started_) reachedEnd();
}

void AdvertPlayer::showProgress() {
    double length = video->length();
    double left = std::max(0.0, length - video->time());
    if (progress && length > 0.0)
        progress->setFillAmount(static_cast<float>(video->time() / length));
    if (status)
        status->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
}

// With a 30 s clip, stopping at 29.8 passes (30.05) and stopping at 29.5 fails (29.75).
void AdvertPlayer::reachedEnd() {
    // A clip whose frames stop well before its length was not shown to its end.
    if (video->time() + kEndTolerance < video->length()) return end(ShowResult::Failed);
    watched_ = true;
    if (progress) progress->setFillAmount(1.0f);
    if (status) status->text = "Reward earned!";
    if (skipButton) skipButton->setActive(false);
    if (closeButton) closeButton->setActive(true);
}

void AdvertPlayer::Skip() {
    if (!watched_) end(ShowResult::Skipped);
}

void AdvertPlayer::Close() {
    if (watched_) end(ShowResult::Finished);
}

void AdvertPlayer::end(ShowResult result) {
    if (over_) return;
    over_ = true;
    restoreSound();
    if (ended) ended(result);
    gameObject().scene().destroy(gameObject());
}

void AdvertPlayer::restoreSound() {
    if (heldVolume_ < 0.0f) return;
    // Also while the scene is taken down: then only an output that is still there is told.
    if (auto* output = world().findService<engine::AudioOutput>())
        output->setListenerVolume(heldVolume_);
    // A negative value marks the volume as given back, so the destructor's call after end()
    // changes nothing.
    heldVolume_ = -1.0f;
}
