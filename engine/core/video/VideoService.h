#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/video/VideoDecoder.h"
#include "engine/core/video/VideoTexture.h"

namespace engine {

class World;

// Makes the decoders of the world's video players and knows their pictures by name, so the
// renderer can find the texture a raw image names. The platform installs one backed by FFmpeg;
// without it the world gets the headless one.
class VideoService {
  public:
    virtual ~VideoService() = default;

    virtual std::unique_ptr<VideoDecoder> createDecoder() = 0;

    // A new picture with a name no other live picture has.
    VideoTexturePtr createTexture(std::string_view stem);
    // The live picture of that name, or null.
    VideoTexturePtr texture(std::string_view name) const;
    // Every live picture, for a renderer to upload.
    std::vector<VideoTexturePtr> textures() const;

  private:
    mutable std::vector<std::weak_ptr<VideoTexture>> textures_;
    int nextId_ = 0;
};

// The world's video service; installs the headless one when none is installed.
VideoService& videoService(World& world);

}  // namespace engine
