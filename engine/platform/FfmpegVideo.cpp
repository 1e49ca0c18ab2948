/*
 * Registers an FFmpeg-backed service with the world under the VideoService type, and gives each
 * caller a new decoder that reports to the same log.
 */
#include "engine/platform/FfmpegVideo.h"

#include "engine/core/World.h"
#include "engine/platform/FfmpegDecoder.h"

namespace engine {

FfmpegVideo& FfmpegVideo::install(engine::World& world) {
    auto& video =
        world.addService<engine::VideoService>(std::make_unique<FfmpegVideo>(world.log()));
    return static_cast<FfmpegVideo&>(video);
}

std::unique_ptr<engine::VideoDecoder> FfmpegVideo::createDecoder() {
    return std::make_unique<FfmpegDecoder>(log_);
}

}  // namespace engine
