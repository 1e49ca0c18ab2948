/*
 * Checks how a renderer's name leads to a quality preset, and how a preset is looked up by its own
 * name.
 */
#include <gtest/gtest.h>

#include "engine/platform/RenderPreset.h"

using namespace engine;

namespace {

// An empty renderer name falls to low. The AMD case mentions LLVM as llvmpipe does and still gets
// high, so that word alone must not decide.
TEST(RenderPresetTest, SoftwareRenderersGetLowAndGraphicsCardsHigh) {
    struct Case {
        const char* renderer;
        const char* preset;
    };
    for (Case c : {Case{"llvmpipe (LLVM 15.0.6, 256 bits)", "low"}, Case{"softpipe", "low"},
                   Case{"Google SwiftShader", "low"},
                   Case{"GDI Generic / Microsoft Basic Render Driver Software Rasterizer", "low"},
                   Case{"", "low"}, Case{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "high"},
                   Case{"NVIDIA GeForce RTX 3060/PCIe/SSE2", "high"},
                   Case{"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49)", "high"}})
        EXPECT_EQ(presetSuiting(c.renderer), c.preset) << c.renderer;
}

TEST(RenderPresetTest, EachNamedPresetIsItselfAndOthersAreNone) {
    // The result is empty for an unknown name, so callers test it before they dereference it.
    EXPECT_EQ(presetNamed("low")->name, "low");
    EXPECT_EQ(presetNamed("high")->name, "high");
    EXPECT_FALSE(presetNamed("ultra"));
    EXPECT_FALSE(presetNamed(""));
}

}  // namespace
