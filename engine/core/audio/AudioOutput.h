#pragma once

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/core/audio/AudioClip.h"

namespace engine {

class AudioSource;

// Where audio sources play. The world's default is silent; the windowed game installs a
// real device behind the same interface. The listener volume scales everything.
class AudioOutput : public WorldSystem {
  public:
    virtual ~AudioOutput() = default;

    // The world's output; installs the silent one if none is there yet, so the global volume
    // is kept (and can be read back) in headless runs too.
    static AudioOutput& of(World& world);

    float listenerVolume() const { return listenerVolume_; }
    virtual void setListenerVolume(float v);
    virtual void setListenerPose(Vec3 /*position*/, Quat /*rotation*/) {}

    // While the game is paused (lost focus) everything that plays holds, and goes on after.
    virtual void setSuspended(bool /*suspended*/) {}
    void pausedChanged(World&, bool paused) override { setSuspended(paused); }

    // Returns a voice handle, or -1 if nothing plays.
    virtual int play(const AudioSource& /*source*/) { return -1; }
    virtual void update(int /*voice*/, const AudioSource& /*source*/) {}
    virtual void pause(int /*voice*/) {}
    virtual void resume(int /*voice*/) {}
    virtual void stop(int /*voice*/) {}
    // False once a one-shot voice has played to its end.
    virtual bool playing(int /*voice*/) const { return true; }

  private:
    float listenerVolume_ = 1.0f;
};

}  // namespace engine
