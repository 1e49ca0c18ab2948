/*
 * Loads a TrueType font into a glyph texture, derives a scene material from the font's own, and
 * turns UTF-8 text into the code points that glyph looks up. Decoding can yield code points
 * outside the loaded range, and glyph answers those with the one for '?'. The font and the
 * material are registered with OGRE's managers, so the destructor takes both out again.
 */
#include "engine/platform/OgreLabelFont.h"

#include <OgreFontManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include "engine/platform/OgreContext.h"

namespace engine {

namespace {
constexpr const char* kFontFile = "DejaVuSans-Bold.ttf";
constexpr Ogre::Real kGlyphPixels = 48;  // enough for a number plate filling the screen
constexpr Ogre::uint kDpi = 72;
constexpr std::uint32_t kFirstCodePoint = 32, kLastCodePoint = 255;  // Latin-1
constexpr std::uint32_t kFallback = '?';
}  // namespace

OgreLabelFont::OgreLabelFont() {
    font_ = Ogre::FontManager::getSingleton().create("label/font", OgreContext::kResourceGroup);
    font_->setType(Ogre::FT_TRUETYPE);
    font_->setSource(kFontFile);
    font_->setTrueTypeSize(kGlyphPixels);
    font_->setTrueTypeResolution(kDpi);
    font_->addCodePointRange({kFirstCodePoint, kLastCodePoint});
    font_->load();
    // The font has to be loaded before it has a material. A clone keeps the settings below off the
    // font's own.
    material_ = font_->getMaterial()->clone("label/material");
    Ogre::Pass* pass = material_->getTechnique(0)->getPass(0);
    pass->setDepthCheckEnabled(true);
    // Glyph quads are mostly transparent: written depth would hide what is drawn behind them
    // later.
    pass->setDepthWriteEnabled(false);
    pass->setCullingMode(Ogre::CULL_NONE);
    pass->setLightingEnabled(false);
    pass->setVertexColourTracking(Ogre::TVC_DIFFUSE);
    pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
}

OgreLabelFont::~OgreLabelFont() {
    if (auto* materials = Ogre::MaterialManager::getSingletonPtr()) materials->remove(material_);
    material_.reset();
    if (auto* fonts = Ogre::FontManager::getSingletonPtr()) fonts->remove(font_);
    font_.reset();
}

OgreLabelFont::Glyph OgreLabelFont::glyph(std::uint32_t codePoint) const {
    if (codePoint < kFirstCodePoint || codePoint > kLastCodePoint) codePoint = kFallback;
    return {font_->getGlyphTexCoords(codePoint), float(font_->getGlyphAspectRatio(codePoint))};
}

std::vector<std::uint32_t> OgreLabelFont::decodeUtf8(const std::string& text) {
    std::vector<std::uint32_t> out;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The lead byte's top bits tell how many bytes follow: 0xC3 >> 5 is 0x6, so one. A stray
        // continuation byte such as 0xA9 matches none and gives -1.
        int extra = byte < 0x80           ? 0
                    : (byte >> 5) == 0x6  ? 1
                    : (byte >> 4) == 0xE  ? 2
                    : (byte >> 3) == 0x1E ? 3
                                          : -1;
        // Also catches a sequence cut off by the end of the text, so the loop below never reads
        // past it.
        if (extra < 0 || i + extra >= text.size()) {
            out.push_back(kFallback);
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
        // bytes. For C3 A9, 0xC3 gives 3, and (3 << 6) | 0x29 is 0xE9, the letter é.
        std::uint32_t cp = extra == 0 ? byte : byte & (0x3F >> extra);
        bool broken = false;
        for (int k = 1; k <= extra; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) broken = true;
            cp = (cp << 6) | (next & 0x3F);
        }
        out.push_back(broken ? kFallback : cp);
        // After a broken sequence only the lead byte is skipped, so a good character right behind
        // it is still read.
        i += broken ? 1 : extra + 1;
    }
    return out;
}

}  // namespace engine
