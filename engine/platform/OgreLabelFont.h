#pragma once

#include <OgreFont.h>
#include <OgreMaterial.h>

#include <string>
#include <vector>

namespace engine {

// The font of the 3D text labels: DejaVu Sans Bold rendered once into a texture, and the
// material that draws its glyphs in the scene (depth-tested, tinted by vertex colour).
class OgreLabelFont {
  public:
    OgreLabelFont();
    ~OgreLabelFont();

    // Texture corners of a glyph and its width as a fraction of the line height.
    struct Glyph {
        Ogre::FloatRect uv;
        float aspect = 0.0f;
    };
    Glyph glyph(std::uint32_t codePoint) const;
    const Ogre::MaterialPtr& material() const { return material_; }

    // Code points of a UTF-8 text; broken sequences read as '?'.
    static std::vector<std::uint32_t> decodeUtf8(const std::string& text);

  private:
    Ogre::FontPtr font_;
    Ogre::MaterialPtr material_;
};

}  // namespace engine
