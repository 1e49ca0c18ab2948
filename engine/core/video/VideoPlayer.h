#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/video/VideoTexture.h"

namespace engine {

class VideoDecoder;

// Plays a clip into a picture (texture()) that a raw image shows. prepare() opens the clip,
// which may take some frames; play() starts at once when prepared, or as soon as it is.
// Playback follows game time and stops at the end of the clip unless it loops.
class VideoPlayer : public Component {
  public:
    std::string clip;  // path of the clip file
    bool isLooping = false;

    VideoPlayer();
    ~VideoPlayer() override;

    void prepare();
    void play();
    void pause();
    // Back to the start, not playing; stays prepared.
    void stop();

    bool isPrepared() const;
    // The clip could not be opened: it will never play.
    bool failed() const { return failed_; }
    bool isPlaying() const { return playing_; }
    // Seconds into the clip. (The world's clock is Component::time().)
    double time() const { return time_; }
    // Seconds; 0 until prepared.
    double length() const;
    // The picture frames go into; null until prepare() was called.
    const VideoTexturePtr& texture() const { return texture_; }

    void update() override;
    void onDisable() override;

  private:
    void startDecoder();
    void advance(double seconds);

    std::unique_ptr<VideoDecoder> decoder_;
    VideoTexturePtr texture_;
    double time_ = 0.0;
    bool failed_ = false;
    bool wantsToPlay_ = false;
    bool playing_ = false;
};

}  // namespace engine
