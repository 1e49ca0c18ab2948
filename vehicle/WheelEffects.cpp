#include "vehicle/WheelEffects.h"

#include "engine/core/audio/AudioSource.h"

void WheelEffects::emitTyreSmoke() {
    ++smokePuffs_;
    if (!skidTrailActive_) {
        skidTrailActive_ = true;
        ++skidTrails_;
    }
}

void WheelEffects::playSkidSound() {
    skidSoundPlaying_ = true;
    if (skidSound) skidSound->play();
}

void WheelEffects::stopSkidSound() {
    skidSoundPlaying_ = false;
    if (skidSound) skidSound->stop();
}

void WheelEffects::endSkidTrail() {
    skidTrailActive_ = false;
}

// A wheel switched off falls silent and leaves its trail where it ended.
void WheelEffects::onDisable() {
    stopSkidSound();
    endSkidTrail();
}
