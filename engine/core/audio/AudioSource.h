#pragma once

#include "engine/core/Component.h"
#include "engine/core/audio/AudioClip.h"

namespace engine {

class AudioOutput;

// A sound player on a scene object. Without an audio output it keeps its state only, so
// tests can read what would play.
class AudioSource : public Component {
  public:
    AudioClipPtr clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;   // 0 to 1
    float pitch = 1.0f;    // playback rate
    bool spatial = false;  // attenuated by distance from the listener

    void play();
    void pause();
    void unPause();
    void stop();
    bool isPlaying() const;
    // Seconds into the clip at the source's own clock, which runs in real time at the pitch.
    float playbackTime() const { return playbackTime_; }
    int playCount() const { return playCount_; }

    void start() override;
    void update() override;
    void onDisable() override;
    ~AudioSource() override;

  private:
    AudioOutput* output() const;
    void advanceClock();

    bool playing_ = false;
    bool paused_ = false;
    float playbackTime_ = 0.0f;
    int playCount_ = 0;
    int voice_ = -1;  // the output's handle while playing
};

}  // namespace engine
