#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/render/MeshRenderer.h"
#include "scenes/prefabs/TerrainBuilder.h"

using namespace engine;

namespace {

struct Triangle {
    Vec3 a, b, c;
    // The surface's height over (x, z), if the triangle lies over it.
    std::optional<float> heightOver(float x, float z) const {
        const float d = (b.z - c.z) * (a.x - c.x) + (c.x - b.x) * (a.z - c.z);
        const float u = ((b.z - c.z) * (x - c.x) + (c.x - b.x) * (z - c.z)) / d;
        const float v = ((c.z - a.z) * (x - c.x) + (a.x - c.x) * (z - c.z)) / d;
        const float w = 1.0f - u - v;
        constexpr float kEdge = -1e-4f;
        if (u < kEdge || v < kEdge || w < kEdge) return std::nullopt;
        return u * a.y + v * b.y + w * c.y;
    }
};

// A small terrain, 16 m a side round the origin and raised 2 m, with land 24 m beyond it whose
// heights have nothing to do with the terrain's edge: the ring must join them all the same.
// The terrain's samples along an edge fall between the far land's, as in a level.
class FarLandTest : public ::testing::Test {
  protected:
    static constexpr float kHalf = 8.0f, kReach = 24.0f;

    FarLandTest() {
        for (int j = 0; j < 9; ++j)
            for (int i = 0; i < 9; ++i) heights.push_back(0.8f * i + std::sin(1.3f * j));
        setup.heights = &heights;
        setup.samples = 9;
        setup.cell = 2.0f;
        setup.corner = {-kHalf, 2.0f, -kHalf};
        setup.chunkCells = 3;
        setup.farHeight = [](float x, float z) {
            return 30.0f * std::sin(x / 5) * std::cos(z / 7);
        };
        setup.farReach = kReach;
        setup.farCell = 8.0f;
        setup.farChunkCells = 3;
        buildTerrain(world.scene(), setup);
        for (Component* c : world.scene().components()) {
            auto* r = dynamic_cast<MeshRenderer*>(c);
            if (!r) continue;
            const bool far = r->gameObject().name().rfind("Far", 0) == 0;
            std::vector<Triangle>& into = far ? farLand : terrain;
            const Transform& t = r->gameObject().transform();
            const Mesh& m = *r->mesh;
            for (size_t k = 0; k + 2 < m.indices.size(); k += 3)
                into.push_back({t.transformPoint(m.positions[m.indices[k]]),
                                t.transformPoint(m.positions[m.indices[k + 1]]),
                                t.transformPoint(m.positions[m.indices[k + 2]])});
        }
    }
    static std::optional<float> heightOver(const std::vector<Triangle>& surface, float x, float z) {
        for (const Triangle& t : surface)
            if (auto h = t.heightOver(x, z)) return h;
        return std::nullopt;
    }

    World world;
    std::vector<float> heights;
    TerrainSetup setup;
    std::vector<Triangle> terrain, farLand;
};

TEST_F(FarLandTest, EveryTriangleFacesUp) {
    ASSERT_FALSE(farLand.empty());
    for (const std::vector<Triangle>* surface : {&terrain, &farLand})
        for (const Triangle& t : *surface) ASSERT_GT(cross(t.b - t.a, t.c - t.a).y, 0.0f);
}

TEST_F(FarLandTest, TheLandCoversEverythingRoundTheTerrainWithoutASeam) {
    const float outer = kHalf + kReach;
    int covered = 0;
    // Off the samples' lines, so a point seldom lies on an edge.
    for (float x = -outer + 0.37f; x < outer; x += 0.9f) {
        for (float z = -outer + 0.41f; z < outer; z += 0.9f) {
            const bool inside = std::abs(x) < kHalf && std::abs(z) < kHalf;
            const std::vector<Triangle>& surface = inside ? terrain : farLand;
            const auto here = heightOver(surface, x, z);
            ASSERT_TRUE(here) << "a hole at " << x << ", " << z;
            ++covered;
            EXPECT_FALSE(inside && heightOver(farLand, x, z))
                << "drawn twice at " << x << ", " << z;
            // Next door, on whichever surface lies there: a step would be a crack in the land.
            for (Vec3 d : {Vec3{0.05f, 0, 0}, Vec3{0, 0, 0.05f}}) {
                const float nx = x + d.x, nz = z + d.z;
                const bool nextInside = std::abs(nx) < kHalf && std::abs(nz) < kHalf;
                const auto there = heightOver(nextInside ? terrain : farLand, nx, nz);
                if (there) {
                    EXPECT_NEAR(*there, *here, 0.3f) << "a step at " << x << ", " << z;
                }
            }
        }
    }
    EXPECT_GT(covered, 4000);
}

TEST_F(FarLandTest, TheLandMeetsTheTerrainsEdgeExactly) {
    // Along each edge, just outside it: the terrain's own height there.
    for (float u = -kHalf + 0.1f; u < kHalf; u += 0.5f) {
        const float edgeHeight = *heightOver(terrain, u, -kHalf + 1e-3f);
        const auto justOut = heightOver(farLand, u, -kHalf - 1e-3f);
        ASSERT_TRUE(justOut) << u;
        EXPECT_NEAR(*justOut, edgeHeight, 0.01f) << u;
    }
    for (float u = -kHalf + 0.1f; u < kHalf; u += 0.5f) {
        const float edgeHeight = *heightOver(terrain, kHalf - 1e-3f, u);
        const auto justOut = heightOver(farLand, kHalf + 1e-3f, u);
        ASSERT_TRUE(justOut) << u;
        EXPECT_NEAR(*justOut, edgeHeight, 0.01f) << u;
    }
}

TEST_F(FarLandTest, FarOutTheLandHasTheHeightsItWasGiven) {
    for (Vec3 p : {Vec3{-32, 0, -32}, Vec3{16, 0, 24}, Vec3{32, 0, 0}}) {
        const auto h = heightOver(farLand, p.x, p.z);
        ASSERT_TRUE(h);
        EXPECT_NEAR(*h, setup.farHeight(p.x, p.z), 1e-3f) << p.x << ", " << p.z;
    }
}

}  // namespace
