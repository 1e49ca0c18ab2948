#pragma once

#include <OgreTexture.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/video/VideoTexture.h"

namespace engine {
class VideoService;
}

namespace engine {

// The pictures of the world's video players as OGRE textures, for the interface's raw
// images: a texture is made for each live picture, filled again whenever its frame number
// moves on, and dropped when the picture goes. Needs a running OGRE root.
class OgreVideoTextures {
  public:
    OgreVideoTextures() = default;
    ~OgreVideoTextures();
    OgreVideoTextures(const OgreVideoTextures&) = delete;
    OgreVideoTextures& operator=(const OgreVideoTextures&) = delete;

    // Once a frame, before the interface is drawn.
    void update(const engine::VideoService& video);

    // The texture of a picture by its name; null until its first frame was uploaded.
    Ogre::TexturePtr texture(const std::string& name) const;
    // The same as ImGui's texture id for an image, like the renderer's for render textures.
    void* imguiTexture(const std::string& name) const;

  private:
    struct Entry {
        std::weak_ptr<engine::VideoTexture> picture;
        Ogre::TexturePtr texture;
        std::uint64_t uploaded = 0;  // frame number now in the texture
    };
    void upload(const engine::VideoTexture& picture, Entry& entry);
    static void destroy(Entry& entry);

    std::map<std::string, Entry> entries_;
};

}  // namespace engine
