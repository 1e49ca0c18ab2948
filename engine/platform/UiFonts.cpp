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

void bySize(std::vector<ImFont*>& fonts) {
    std::erase(fonts, nullptr);
    std::sort(fonts.begin(), fonts.end(),
              [](const ImFont* a, const ImFont* b) { return a->FontSize < b->FontSize; });
}

// Glyphs made twice as wide sit at half pixels: that smooths small text, and gains large
// text nothing but room in the atlas.
constexpr float kOversampledUpTo = 20.0f;  // pixels

std::vector<ImFont*> addSizes(ImFontAtlas& atlas, const std::string& file) {
    std::vector<ImFont*> fonts;
    for (float size : UiFonts::kSizes) {
        ImFontConfig config;
        config.OversampleH = size <= kOversampledUpTo ? 2 : 1;
        if (ImFont* font = atlas.AddFontFromFileTTF(file.c_str(), size, &config, kGlyphRanges))
            fonts.push_back(font);
    }
    return fonts;
}

ImFont* nearestLarger(const std::vector<ImFont*>& fonts, float pixels) {
    for (ImFont* font : fonts)
        if (font->FontSize >= pixels) return font;
    return fonts.back();
}

}  // namespace

UiFonts::UiFonts(std::vector<ImFont*> fonts, std::vector<ImFont*> bold)
    : fonts_(std::move(fonts)), bold_(std::move(bold)) {
    bySize(fonts_);
    bySize(bold_);
}

UiFonts UiFonts::addTo(ImFontAtlas& atlas, Log& log, const std::string& file,
                       const std::string& boldFile) {
    UiFonts fonts;
    if (!std::filesystem::exists(file)) {
        log.error("UI font not found: " + file + "; using the built-in font");
        fonts.fonts_.push_back(atlas.AddFontDefault());
        return fonts;
    }
    fonts.fonts_ = addSizes(atlas, file);
    if (fonts.fonts_.empty()) {
        log.error("UI font could not be read: " + file + "; using the built-in font");
        fonts.fonts_.push_back(atlas.AddFontDefault());
        return fonts;
    }
    if (std::filesystem::exists(boldFile)) fonts.bold_ = addSizes(atlas, boldFile);
    return fonts;
}

ImFont* UiFonts::forSize(float pixels, bool bold) const {
    if (bold && !bold_.empty()) return nearestLarger(bold_, pixels);
    if (fonts_.empty()) return nullptr;
    return nearestLarger(fonts_, pixels);
}

}  // namespace engine
