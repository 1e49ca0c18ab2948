/*
 * Turns the engine's pixel arrays into OGRE textures through a cache keyed by the engine texture,
 * which is given upload to make an entry and release to drop one. A null or invalid texture
 * returns null before it reaches the cache.
 */
#include "engine/platform/OgreSurfaceTextures.h"

#include <OgreImage.h>
#include <OgreTextureManager.h>

namespace engine {

namespace {
void release(Ogre::TexturePtr& texture) {
    // The manager is null once OGRE has shut down, and then there is nothing left to remove from.
    if (auto* manager = Ogre::TextureManager::getSingletonPtr()) manager->remove(texture);
}
}  // namespace

OgreSurfaceTextures::OgreSurfaceTextures() : cache_(release) {}

Ogre::TexturePtr OgreSurfaceTextures::textureFor(const engine::TexturePtr& texture) {
    if (!texture || !texture->valid()) return {};
    return cache_.get(texture, [this](const engine::Texture& t) { return upload(t); });
}

Ogre::TexturePtr OgreSurfaceTextures::upload(const engine::Texture& texture) {
    Ogre::Image image;
    // The image only reads from the pixels while the texture is made.
    auto* pixels = const_cast<std::uint8_t*>(texture.pixels.data());
    image.loadDynamicImage(pixels, Ogre::uint32(texture.width), Ogre::uint32(texture.height),
                           Ogre::PF_BYTE_RGBA);
    // The serial keeps names unique in OGRE's manager when two engine textures share one: the
    // first two called "brick" could become surface/1/brick and surface/2/brick.
    return Ogre::TextureManager::getSingleton().loadImage(
        "surface/" + std::to_string(++serial_) + "/" + texture.name, Ogre::RGN_INTERNAL, image,
        Ogre::TEX_TYPE_2D, Ogre::MIP_DEFAULT);
}

}  // namespace engine
