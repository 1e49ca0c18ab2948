/*
 * Keeps only weak references to the pictures it makes, so their users decide how long each one
 * lives, and lookups skip those already gone.
 */
#include "engine/core/video/VideoService.h"

#include <algorithm>
#include <string>

#include "engine/core/World.h"
#include "engine/core/video/HeadlessVideo.h"

namespace engine {

VideoTexturePtr VideoService::createTexture(std::string_view stem) {
    auto texture = std::make_shared<VideoTexture>();
    // The counter only goes up, so two objects called "intro" get, for example, "video:intro#0"
    // and "video:intro#1".
    texture->name = "video:" + std::string(stem) + "#" + std::to_string(nextId_++);
    // Dropping dead entries here keeps the list from growing with every clip played.
    std::erase_if(textures_, [](const auto& weak) { return weak.expired(); });
    textures_.push_back(texture);
    return texture;
}

VideoTexturePtr VideoService::texture(std::string_view name) const {
    for (const auto& weak : textures_)
        if (auto live = weak.lock(); live && live->name == name) return live;
    return nullptr;
}

std::vector<VideoTexturePtr> VideoService::textures() const {
    std::vector<VideoTexturePtr> live;
    for (const auto& weak : textures_)
        if (auto t = weak.lock()) live.push_back(std::move(t));
    return live;
}

VideoService& videoService(World& world) {
    if (auto* installed = world.findService<VideoService>()) return *installed;
    return HeadlessVideo::install(world);
}

}  // namespace engine
