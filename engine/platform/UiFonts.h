#pragma once

#include <imgui.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// The interface's TrueType font (DejaVu Sans, and its bold face for titles) in a few pixel
// sizes, so text of any size is drawn from the nearest larger one. Covers Latin, Greek and
// Cyrillic; other scripts show ImGui's fallback glyph.
class UiFonts {
  public:
    static constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kDejaVuSansBold =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Small text has sizes of its own: drawn shrunk from a larger font, its thin strokes
    // (the bars of an E) fall between the screen's pixels and vanish.
    static constexpr float kSizes[] = {12.0f, 14.0f, 16.0f, 20.0f, 40.0f, 80.0f};

    UiFonts() = default;
    // Fonts of one face already in the atlas, in any order.
    explicit UiFonts(std::vector<ImFont*> fonts, std::vector<ImFont*> bold = {});

    // Adds the fonts to the atlas; call before the atlas is built. Without the font file the
    // atlas's default font is used and the log says so.
    // Without the bold face, bold text is drawn in the regular one.
    static UiFonts addTo(ImFontAtlas& atlas, Log& log, const std::string& file = kDejaVuSans,
                         const std::string& boldFile = kDejaVuSansBold);

    // The font to draw text of this pixel size with.
    ImFont* forSize(float pixels, bool bold = false) const;
    bool empty() const { return fonts_.empty(); }

  private:
    std::vector<ImFont*> fonts_;  // by size, smallest first
    std::vector<ImFont*> bold_;   // the same, of the bold face
};

}  // namespace engine
