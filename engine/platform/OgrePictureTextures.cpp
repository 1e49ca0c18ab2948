/*
 * Finds, for a picture's name, the texture ImGui should draw it from, and remembers the answer.
 * The first request takes the picture from the library and tries the shared atlas; if that has no
 * place for it, the picture gets a texture of its own. places_ answers later requests for both
 * kinds, while textures_ holds just the separate textures, which the destructor must remove.
 */
#include "engine/platform/OgrePictureTextures.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreTextureManager.h>
#include <imgui.h>

#include <cstdint>

#include "engine/platform/ImGuiPictureAtlas.h"

namespace engine {

namespace {
// Apart from the render textures and video pictures that images also name.
constexpr const char* kTexturePrefix = "picture/";
}  // namespace

OgrePictureTextures::OgrePictureTextures(const engine::PictureLibrary& library,
                                         ImGuiPictureAtlas& atlas)
    : library_(library), atlas_(atlas) {}

OgrePictureTextures::~OgrePictureTextures() {
    auto* manager = Ogre::TextureManager::getSingletonPtr();
    for (auto& [name, texture] : textures_)
        if (manager) manager->remove(texture);
}

UiTexture OgrePictureTextures::imguiTexture(const std::string& name) {
    auto it = places_.find(name);
    if (it == places_.end()) {
        const engine::Picture* picture = library_.find(name);
        // A missing or empty picture is not remembered, so a later call looks in the library
        // again.
        if (!picture || picture->empty()) return {};
        it = places_.emplace(name, upload(name, *picture)).first;
    }
    return it->second;
}

UiTexture OgrePictureTextures::upload(const std::string& name, const engine::Picture& picture) {
    // The atlas's texture is the one ImGui draws its letters with.
    if (auto part = atlas_.place(picture)) return {ImGui::GetIO().Fonts->TexID, *part};
    auto width = static_cast<Ogre::uint32>(picture.width);
    auto height = static_cast<Ogre::uint32>(picture.height);
    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().createManual(
        kTexturePrefix + name, Ogre::RGN_INTERNAL, Ogre::TEX_TYPE_2D, width, height, 0,
        Ogre::PF_BYTE_RGBA, Ogre::TU_STATIC_WRITE_ONLY);
    // The box only reads from the pixels.
    auto* pixels = const_cast<std::uint8_t*>(picture.rgba.data());
    texture->getBuffer()->blitFromMemory(
        Ogre::PixelBox(width, height, 1, Ogre::PF_BYTE_RGBA, pixels));
    textures_[name] = texture;
    // OGRE's handle serves as ImGui's texture id, widened first to the size of a pointer.
    return {reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(texture->getHandle()))};
}

}  // namespace engine
