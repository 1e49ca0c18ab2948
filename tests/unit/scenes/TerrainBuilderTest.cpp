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
#include "scenes/prefabs/TerrainDetail.h"

using namespace engine;

namespace {

struct Triangle {
    bool upright() const {
        const Vec3 n = cross(b - a, c - a);
        return std::abs(n.y) < 1e-4f * n.magnitude();
    }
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

// The triangles of a mesh in the world, but for the upright ones: the skirts under the chunks'
// edges, which hide the gaps between chunks drawn with different detail.
std::vector<Triangle> surfaceOf(const Mesh& m, const Transform& t) {
    std::vector<Triangle> out;
    for (size_t k = 0; k + 2 < m.indices.size(); k += 3) {
        const Triangle tri{t.transformPoint(m.positions[m.indices[k]]),
                           t.transformPoint(m.positions[m.indices[k + 1]]),
                           t.transformPoint(m.positions[m.indices[k + 2]])};
        if (!tri.upright()) out.push_back(tri);
    }
    return out;
}

std::optional<float> heightOver(const std::vector<Triangle>& surface, float x, float z) {
    for (const Triangle& t : surface)
        if (auto h = t.heightOver(x, z)) return h;
    return std::nullopt;
}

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
            for (const Triangle& tri : surfaceOf(*r->mesh, t)) into.push_back(tri);
        }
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

// Bumpy ground of 4 × 4 chunks, 32 m each, drawn with every sample within 20 m of the car,
// every second one up to 40 m, every fourth beyond.
class TerrainDetailTest : public ::testing::Test {
  protected:
    static constexpr int kSamples = 65;

    TerrainDetailTest() {
        for (int j = 0; j < kSamples; ++j)
            for (int i = 0; i < kSamples; ++i)
                heights.push_back(3.0f * std::sin(1.7f * i) * std::cos(0.9f * j) + 0.2f * i);
        setup.heights = &heights;
        setup.samples = kSamples;
        setup.cell = 2.0f;
        setup.corner = {-64.0f, 0.0f, -64.0f};
        setup.chunkCells = 16;
        setup.detailStrides = {1, 2, 4};
        setup.detailDistance = 20.0f;
        car = &world.scene().createObject("Car");
        car->setTag("Player");
        car->transform().setPosition({-60, 0, -60});
        detail = buildTerrain(world.scene(), setup).getComponent<TerrainDetail>();
        world.frame(Time::kFixedStep);
    }
    // The level each chunk draws, by its place from the south-west.
    int levelOf(int i, int j) const {
        const TerrainDetail::Chunk& c = detail->chunks[static_cast<size_t>(j * 4 + i)];
        const auto& levels = c.levels;
        return static_cast<int>(std::find(levels.begin(), levels.end(), c.renderer->mesh) -
                                levels.begin());
    }

    World world;
    std::vector<float> heights;
    TerrainSetup setup;
    GameObject* car = nullptr;
    TerrainDetail* detail = nullptr;
};

TEST_F(TerrainDetailTest, ChunksAreDrawnCoarserTheFurtherTheyLieFromTheCar) {
    ASSERT_NE(detail, nullptr);
    ASSERT_EQ(detail->chunks.size(), 16u);
    const size_t fine = detail->chunks[0].levels[0]->triangleCount();
    EXPECT_GT(fine, 3 * detail->chunks[0].levels[1]->triangleCount());
    EXPECT_EQ(levelOf(0, 0), 0) << "the chunk under the car";
    EXPECT_EQ(levelOf(1, 0), 1) << "its neighbour starts 28 m off";
    EXPECT_EQ(levelOf(3, 3), 2);
    car->transform().setPosition({60, 0, 60});  // the far corner
    world.frame(Time::kFixedStep);
    EXPECT_EQ(levelOf(0, 0), 2);
    EXPECT_EQ(levelOf(3, 3), 0);
    EXPECT_EQ(levelOf(3, 2), 1);
}

// Along every chunk's edges, at every sample: whichever levels two neighbours draw, the upper
// edge's skirt reaches down to the lower one, so no gap shows the sky.
TEST_F(TerrainDetailTest, SkirtsHangBelowEveryGapBetweenLevels) {
    for (const TerrainDetail::Chunk& c : detail->chunks) {
        const Transform& t = c.renderer->transform();
        std::vector<std::vector<Triangle>> surfaces;
        std::vector<float> depths;
        for (const MeshPtr& level : c.levels) {
            surfaces.push_back(surfaceOf(*level, t));
            // The skirt's depth: the lowest vertex below the one above it.
            float depth = 0.0f;
            for (size_t a = 0; a < level->positions.size(); ++a)
                for (size_t b = a + 1; b < level->positions.size(); ++b) {
                    const Vec3 d = level->positions[a] - level->positions[b];
                    if (std::abs(d.x) + std::abs(d.z) < 1e-4f)
                        depth = std::max(depth, std::abs(d.y));
                }
            depths.push_back(depth);
        }
        auto edgeHeights = [&](float x, float z) {
            std::vector<float> out;
            for (const auto& surface : surfaces) out.push_back(*heightOver(surface, x, z));
            return out;
        };
        const float in = 1e-3f;
        for (float u = 0.0f; u <= c.east - c.west + 1e-3f; u += setup.cell) {
            const float x = std::clamp(c.west + u, c.west + in, c.east - in);
            const float z = std::clamp(c.south + u, c.south + in, c.north - in);
            for (Vec3 p : {Vec3{x, 0, c.south + in}, Vec3{x, 0, c.north - in},
                           Vec3{c.west + in, 0, z}, Vec3{c.east - in, 0, z}}) {
                const std::vector<float> h = edgeHeights(p.x, p.z);
                const float lowest = *std::min_element(h.begin(), h.end());
                for (size_t l = 0; l < h.size(); ++l)
                    EXPECT_LE(h[l] - depths[l], lowest) << "at " << p.x << ", " << p.z;
            }
        }
    }
}

}  // namespace
