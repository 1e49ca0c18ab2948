#pragma once

#include <memory>

#include "engine/core/video/VideoService.h"

namespace engine {

class World;

// Video without decoding, for headless runs and tests: every clip opens, is prepared after
// `prepareSeconds` of real time (0: at once, in prepare itself), lasts `clipSeconds` and
// shows small grey frames at `framesPerSecond`.
class HeadlessVideo : public VideoService {
  public:
    float prepareSeconds = 0.0f;
    double clipSeconds = 5.0;
    double framesPerSecond = 25.0;
    int width = 16;
    int height = 9;

    static HeadlessVideo& install(World& world);

    std::unique_ptr<VideoDecoder> createDecoder() override;
};

}  // namespace engine
