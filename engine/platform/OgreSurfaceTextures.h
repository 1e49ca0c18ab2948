#pragma once

#include <OgreTexture.h>

#include "engine/core/render/Texture.h"
#include "engine/platform/PerSourceCache.h"

namespace engine {

// OGRE textures for the engine's textures made by code, uploaded once each with their
// mipmaps, however many materials show them.
class OgreSurfaceTextures {
  public:
    OgreSurfaceTextures();

    // Null for a texture without pixels.
    Ogre::TexturePtr textureFor(const engine::TexturePtr& texture);
    // Drops the OGRE textures whose engine texture is gone.
    void sweep() { cache_.sweep(); }
    void clear() { cache_.clear(); }

  private:
    Ogre::TexturePtr upload(const engine::Texture& texture);

    PerSourceCache<engine::Texture, Ogre::TexturePtr> cache_;
    unsigned serial_ = 0;
};

}  // namespace engine
