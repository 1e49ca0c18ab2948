/*
 * Keeps one OGRE texture in step with each live video picture, keyed by the picture's name. Each
 * update uploads the pictures whose frame number differs from the one last copied, then drops the
 * entries whose picture has expired; entries hold only weak references, so they keep no picture
 * alive. Lookups read the same map and so return what the last update left there.
 */
#include "engine/platform/OgreVideoTextures.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreTextureManager.h>

#include <cstdint>

#include "engine/core/video/VideoService.h"

namespace engine {

OgreVideoTextures::~OgreVideoTextures() {
    for (auto& [name, entry] : entries_) destroy(entry);
}

void OgreVideoTextures::update(const engine::VideoService& video) {
    for (const engine::VideoTexturePtr& picture : video.textures()) {
        // Entry::uploaded starts at 0 as well, so the first frame let through here differs from it
        // and is uploaded.
        if (picture->frameNumber == 0 || picture->width <= 0 || picture->height <= 0) continue;
        Entry& entry = entries_[picture->name];
        entry.picture = picture;
        if (entry.uploaded != picture->frameNumber) upload(*picture, entry);
    }
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.picture.expired()) {
            destroy(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void OgreVideoTextures::upload(const engine::VideoTexture& picture, Entry& entry) {
    auto width = static_cast<Ogre::uint32>(picture.width);
    auto height = static_cast<Ogre::uint32>(picture.height);
    // A size change, say from 640x360 to 1280x720, needs a new texture. The old one goes first
    // because both use the picture's name.
    if (entry.texture &&
        (entry.texture->getWidth() != width || entry.texture->getHeight() != height))
        destroy(entry);
    if (!entry.texture) {
        entry.texture = Ogre::TextureManager::getSingleton().createManual(
            picture.name, Ogre::RGN_INTERNAL, Ogre::TEX_TYPE_2D, width, height, 0,
            Ogre::PF_BYTE_RGBA, Ogre::TU_DYNAMIC_WRITE_ONLY_DISCARDABLE);
    }
    // The box only reads from the pixels.
    auto* pixels = const_cast<std::uint8_t*>(picture.rgba.data());
    entry.texture->getBuffer()->blitFromMemory(
        Ogre::PixelBox(width, height, 1, Ogre::PF_BYTE_RGBA, pixels));
    entry.uploaded = picture.frameNumber;
}

void OgreVideoTextures::destroy(Entry& entry) {
    if (!entry.texture) return;
    // At shutdown the manager may already be gone; then only our own reference is let go.
    if (auto* textures = Ogre::TextureManager::getSingletonPtr()) textures->remove(entry.texture);
    entry.texture.reset();
}

Ogre::TexturePtr OgreVideoTextures::texture(const std::string& name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : it->second.texture;
}

void* OgreVideoTextures::imguiTexture(const std::string& name) const {
    Ogre::TexturePtr t = texture(name);
    return t ? reinterpret_cast<void*>(static_cast<std::uintptr_t>(t->getHandle())) : nullptr;
}

}  // namespace engine
