#pragma once

#include <string>

#include "engine/core/video/VideoTexture.h"

namespace engine {

// Reads one clip for a video player. Opening may take a while: the player polls until the
// decoder is ready, and only then asks for frames.
class VideoDecoder {
  public:
    virtual ~VideoDecoder() = default;

    // Starts opening a clip. False when it cannot be opened at all (the reason goes to the log).
    virtual bool open(const std::string& clip) = 0;
    // Lets an opening in progress go on, given the real time since the last call.
    virtual void poll(float /*realSeconds*/) {}
    virtual bool ready() const = 0;
    // Seconds; 0 until ready.
    virtual double length() const = 0;
    // Puts the frame that shows at `seconds` into `into`. Time only moves forward between
    // rewinds. False once the clip has no frame that late.
    virtual bool showFrameAt(double seconds, VideoTexture& into) = 0;
    // Back to the first frame, for a looping clip.
    virtual void rewind() = 0;
};

}  // namespace engine
