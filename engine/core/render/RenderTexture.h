#pragma once

#include <memory>
#include <string>

namespace engine {

// A picture a camera draws into instead of the screen (the minimap, the rear-view mirror);
// the interface shows it as an image.
struct RenderTexture {
    std::string name;
    int width = 256;
    int height = 256;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

inline RenderTexturePtr makeRenderTexture(std::string name, int width, int height) {
    return std::make_shared<RenderTexture>(RenderTexture{std::move(name), width, height});
}

}  // namespace engine
