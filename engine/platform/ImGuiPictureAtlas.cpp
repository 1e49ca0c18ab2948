#include "engine/platform/ImGuiPictureAtlas.h"

#include <OgreHardwarePixelBuffer.h>
#include <imgui.h>

#include <algorithm>

namespace engine {

namespace {
// Room for the driving screen's and the menus' pictures at twice the reference resolution, in
// an atlas as wide as the fonts need anyway.
constexpr int kAtlasWidth = 2048;
constexpr int kRoomWidth = 2000, kRoomHeight = 1200;
// A clear texel between neighbours, so no picture's edge picks up its neighbour's.
constexpr int kGap = 1;
// Pictures start on even texels, so each texel of the atlas's half-size level averages a 2x2
// block of one picture's own pixels: drawn at half size, a picture then reads it texel for
// texel.
constexpr int kLevelStep = 2;

int evenUp(int texels) {
    return (texels + kLevelStep - 1) / kLevelStep * kLevelStep;
}
}  // namespace

ImGuiPictureAtlas::ImGuiPictureAtlas(ImFontAtlas& atlas)
    : atlas_(atlas), area_(atlas.AddCustomRectRegular(kRoomWidth, kRoomHeight)) {
    atlas.TexDesiredWidth = std::max(atlas.TexDesiredWidth, kAtlasWidth);
    // Rounding the height up to a power of two would double the texture for the room.
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
}

void ImGuiPictureAtlas::attach(Ogre::TexturePtr texture) {
    const ImFontAtlasCustomRect* room = atlas_.GetCustomRectByIndex(area_);
    if (!texture || !room->IsPacked()) return;
    texture_ = std::move(texture);
    left_ = evenUp(room->X);
    top_ = evenUp(room->Y);
    width_ = room->Width - (left_ - room->X);
    height_ = room->Height - (top_ - room->Y);
}

std::optional<Rect> ImGuiPictureAtlas::place(const Picture& picture) {
    if (!texture_ || picture.empty() || picture.width > width_) return std::nullopt;
    if (rowX_ + picture.width > width_) {
        rowY_ += evenUp(rowHeight_ + kGap);
        rowX_ = rowHeight_ = 0;
    }
    if (rowY_ + picture.height > height_) return std::nullopt;
    const int x = left_ + rowX_, y = top_ + rowY_;
    rowX_ += evenUp(picture.width + kGap);
    rowHeight_ = std::max(rowHeight_, picture.height);
    // The box only reads from the pixels.
    auto* pixels = const_cast<std::uint8_t*>(picture.rgba.data());
    texture_->getBuffer()->blitFromMemory(
        Ogre::PixelBox(Ogre::uint32(picture.width), Ogre::uint32(picture.height), 1,
                       Ogre::PF_BYTE_RGBA, pixels),
        Ogre::Box(Ogre::uint32(x), Ogre::uint32(y), Ogre::uint32(x + picture.width),
                  Ogre::uint32(y + picture.height)));
    const float w = float(texture_->getWidth()), h = float(texture_->getHeight());
    return Rect{float(x) / w, float(y) / h, float(picture.width) / w, float(picture.height) / h};
}

}  // namespace engine
