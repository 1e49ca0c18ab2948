#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

// Tyre smoke, skid sound and skid trail of one wheel, driven by the car's wheel-spin check.
// This form keeps what a wheel would show as counts and flags; a look can be layered on top
// by overriding the effects and calling back into this class.
class WheelEffects : public engine::Component {
  public:
    engine::AudioSource* skidSound = nullptr;  // looping screech, optional

    // One puff of smoke this step; a skid trail starts if none is being laid.
    virtual void emitTyreSmoke();
    // Starts the skid sound.
    virtual void playSkidSound();
    virtual void stopSkidSound();
    // Ends the skid trail being laid, if any.
    virtual void endSkidTrail();

    bool skidSoundPlaying() const { return skidSoundPlaying_; }
    bool skidTrailActive() const { return skidTrailActive_; }
    int smokePuffs() const { return smokePuffs_; }
    // Trails laid so far, counted when each one starts.
    int skidTrails() const { return skidTrails_; }

    void onDisable() override;

  private:
    bool skidSoundPlaying_ = false;
    bool skidTrailActive_ = false;
    int smokePuffs_ = 0;
    int skidTrails_ = 0;
};
