#include "engine/platform/UiFonts.h"

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {

// Latin with its extensions, Greek, Cyrillic, and the punctuation and symbols of prices and
// speeds. ImGui keeps a pointer to this table, so it lives for the program.
const ImWchar kGlyphRanges[] = {
    0x0020, 0x024F,  // Basic Latin to Latin Extended-B
    0x0370, 0x03FF,  // Greek
    0x0400, 0x052F,  // Cyrillic and its supplement
    0x2000, 0x206F,  // general punctuation
    0x20A0, 0x20CF,  // currency signs
    0x2190, 0x21FF,  // arrows
    0xFFFD, 0xFFFD,  // the replacement character
    0,
};

}  // namespace

UiFonts::UiFonts(std::vector<ImFont*> fonts) : fonts_(std::move(fonts)) {
    std::erase(fonts_, nullptr);
    std::sort(fonts_.begin(), fonts_.end(),
              [](const ImFont* a, const ImFont* b) { return a->FontSize < b->FontSize; });
}

UiFonts UiFonts::addTo(ImFontAtlas& atlas, Log& log, const std::string& file) {
    UiFonts fonts;
    if (!std::filesystem::exists(file)) {
        log.error("UI font not found: " + file + "; using the built-in font");
        fonts.fonts_.push_back(atlas.AddFontDefault());
        return fonts;
    }
    for (float size : kSizes) {
        ImFontConfig config;
        config.OversampleH = 2;
        if (ImFont* font = atlas.AddFontFromFileTTF(file.c_str(), size, &config, kGlyphRanges))
            fonts.fonts_.push_back(font);
    }
    if (fonts.fonts_.empty()) {
        log.error("UI font could not be read: " + file + "; using the built-in font");
        fonts.fonts_.push_back(atlas.AddFontDefault());
    }
    return fonts;
}

ImFont* UiFonts::forSize(float pixels) const {
    if (fonts_.empty()) return nullptr;
    for (ImFont* font : fonts_)
        if (font->FontSize >= pixels) return font;
    return fonts_.back();
}

}  // namespace engine
