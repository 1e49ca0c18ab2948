#pragma once

#include <OgreTexture.h>

#include <map>
#include <string>

#include "engine/core/ui/PictureLibrary.h"

namespace engine {

// The pictures of a picture library as OGRE textures: each is drawn and uploaded the first
// time an image asks for it by name. Needs a running OGRE root; the library must outlive it.
class OgrePictureTextures {
  public:
    explicit OgrePictureTextures(const engine::PictureLibrary& library);
    ~OgrePictureTextures();
    OgrePictureTextures(const OgrePictureTextures&) = delete;
    OgrePictureTextures& operator=(const OgrePictureTextures&) = delete;

    // ImGui's texture id for the picture of that name; null for a name the library lacks.
    void* imguiTexture(const std::string& name);

  private:
    Ogre::TexturePtr upload(const std::string& name, const engine::Picture& picture);

    const engine::PictureLibrary& library_;
    std::map<std::string, Ogre::TexturePtr> textures_;
};

}  // namespace engine
