#pragma once

#include <memory>

#include "engine/core/video/VideoService.h"

namespace engine {
class Log;
class World;
}  // namespace engine

namespace engine {

// The world's video service on FFmpeg: its video players decode their clips for real.
class FfmpegVideo : public engine::VideoService {
  public:
    // Problems with a clip go to log, which must outlive the service.
    explicit FfmpegVideo(engine::Log& log) : log_(log) {}
    static FfmpegVideo& install(engine::World& world);

    std::unique_ptr<engine::VideoDecoder> createDecoder() override;

  private:
    engine::Log& log_;
};

}  // namespace engine
