#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Math.h"
#include "scenes/prefabs/OldTownBlocks.h"

using engine::Vec3;
using oldtown::BlockKind;

namespace {

constexpr Vec3 kCorner{-85.0f, 0.0f, -130.0f};
constexpr Vec3 kSize{49.0f, 0.0f, 49.0f};

// Every pane of glass of a block of gabled houses faces a street: its normal points out of the
// block, away from the courtyard the ring of houses hides.
TEST(OldTownBlocksTest, GableWindowsFaceTheStreetsInEveryMirroring) {
    const Vec3 middle = kCorner + kSize * 0.5f;
    for (std::uint32_t variant = 0; variant < 8; ++variant) {
        const BlockBuild block = furnishOldTownBlock(BlockKind::Gables, kCorner, kSize, variant);
        const engine::Mesh& glass = block.windows.mesh();
        ASSERT_GT(glass.vertexCount(), 0u) << "variant " << variant;
        int inward = 0;
        for (size_t i = 0; i < glass.vertexCount(); ++i) {
            const Vec3 out = glass.positions[i] - middle;
            if (glass.normals[i].x * out.x + glass.normals[i].z * out.z <= 0.0f) ++inward;
        }
        EXPECT_EQ(inward, 0) << "variant " << variant;
    }
}

// Each of the four streets round the block sees windows.
TEST(OldTownBlocksTest, GableWindowsLookOntoAllFourStreets) {
    const BlockBuild block = furnishOldTownBlock(BlockKind::Gables, kCorner, kSize, 0);
    const engine::Mesh& glass = block.windows.mesh();
    bool south = false, east = false, north = false, west = false;
    for (const Vec3& n : glass.normals) {
        south |= n.z < -0.9f;
        north |= n.z > 0.9f;
        west |= n.x < -0.9f;
        east |= n.x > 0.9f;
    }
    EXPECT_TRUE(south && east && north && west);
}

// The houses' roofs rise from their eaves to the ridge: nothing flat faces the sky up there,
// where a top under the roof would only be drawn for nobody to see.
TEST(OldTownBlocksTest, GabledHousesHaveNoFlatTopUnderTheirRoofs) {
    constexpr float kAboveTheTrees = 8.0f;  // the courtyard's tree tops face the sky too
    for (std::uint32_t variant = 0; variant < 4; ++variant) {
        const BlockBuild block = furnishOldTownBlock(BlockKind::Gables, kCorner, kSize, variant);
        const engine::Mesh& mesh = block.scenery.mesh();
        int flat = 0;
        for (size_t i = 0; i < mesh.vertexCount(); ++i)
            if (mesh.positions[i].y > kAboveTheTrees && mesh.normals[i].y > 0.999f) ++flat;
        EXPECT_EQ(flat, 0) << "variant " << variant;
    }
}

}  // namespace
