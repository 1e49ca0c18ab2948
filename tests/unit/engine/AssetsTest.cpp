/*
 * Checks that asset paths lead to the shipped folder unless REDLINE_ASSET_DIR names another, with
 * the variable read anew for each lookup.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Assets.h"

namespace {

TEST(Assets, TheShippedIntroClipIsFoundAndTheVariableMovesTheFolder) {
    unsetenv("REDLINE_ASSET_DIR");
    EXPECT_TRUE(std::filesystem::is_regular_file(engine::assetPath("video/intro.mp4")))
        << engine::assetPath("video/intro.mp4");
    setenv("REDLINE_ASSET_DIR", "/opt/redline/assets", 1);
    EXPECT_EQ(engine::assetPath("video/intro.mp4"), "/opt/redline/assets/video/intro.mp4");
    setenv("REDLINE_ASSET_DIR", "", 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(engine::assetPath("video/intro.mp4")))
        << "an empty variable is no folder";
    // The environment is shared by the whole process, so the setting must not leak into later
    // tests.
    unsetenv("REDLINE_ASSET_DIR");
}

}  // namespace
