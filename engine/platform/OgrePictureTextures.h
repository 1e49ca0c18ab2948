#pragma once

#include <OgreTexture.h>

#include <map>
#include <string>

#include "engine/core/ui/PictureLibrary.h"
#include "engine/platform/UiTexture.h"

namespace engine {

class ImGuiPictureAtlas;

// The pictures of a picture library where ImGui draws them from: each is drawn the first time
// an image asks for it by name and copied into the interface's atlas, or, once the atlas is
// full, uploaded as a texture of its own. Needs a running OGRE root; the library and the atlas
// must outlive it.
class OgrePictureTextures {
  public:
    OgrePictureTextures(const engine::PictureLibrary& library, ImGuiPictureAtlas& atlas);
    ~OgrePictureTextures();
    OgrePictureTextures(const OgrePictureTextures&) = delete;
    OgrePictureTextures& operator=(const OgrePictureTextures&) = delete;

    // Where the picture of that name is; not found for a name the library lacks.
    UiTexture imguiTexture(const std::string& name);

  private:
    UiTexture upload(const std::string& name, const engine::Picture& picture);

    const engine::PictureLibrary& library_;
    ImGuiPictureAtlas& atlas_;
    std::map<std::string, UiTexture> places_;
    std::map<std::string, Ogre::TexturePtr> textures_;  // those of their own
};

}  // namespace engine
