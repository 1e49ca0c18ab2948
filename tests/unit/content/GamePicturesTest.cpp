#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/ui/PictureLibrary.h"
#include "scenes/content/GamePictures.h"

using namespace engine;

namespace {

// Every game picture is drawn at the library's resolution for its widget's shape, shows
// something and leaves its surroundings clear, white where the symbol is so a widget's
// colour can tint it.
TEST(GamePicturesTest, EveryPictureShowsASymbolOnAClearGround) {
    PictureLibrary library;
    addGamePictures(library);
    ASSERT_GT(library.names().size(), 20u);
    for (const std::string& name : library.names()) {
        SCOPED_TRACE(name);
        const Picture* p = library.find(name);
        ASSERT_NE(p, nullptr);
        Vec2 size = library.sizeOf(name);
        EXPECT_EQ(p->width, static_cast<int>(size.x * PictureLibrary::kPixelsPerUnit));
        EXPECT_EQ(p->height, static_cast<int>(size.y * PictureLibrary::kPixelsPerUnit));
        int opaqueWhite = 0, clear = 0;
        for (size_t i = 0; i < p->rgba.size(); i += 4) {
            const std::uint8_t* px = &p->rgba[i];
            if (px[3] == 255 && px[0] == 255 && px[1] == 255 && px[2] == 255) ++opaqueWhite;
            if (px[3] == 0) ++clear;
        }
        const int pixels = p->width * p->height;
        EXPECT_GT(opaqueWhite, pixels / 50) << "a white symbol or rim";
        EXPECT_GT(clear, 0) << "a clear ground around it";
        EXPECT_LT(opaqueWhite + clear, pixels) << "anti-aliased edges";
    }
}

TEST(GamePicturesTest, PicturesAreTheSameEveryTime) {
    PictureLibrary first, second;
    addGamePictures(first);
    addGamePictures(second);
    for (const std::string& name : first.names())
        EXPECT_EQ(first.find(name)->rgba, second.find(name)->rgba) << name;
}

}  // namespace
