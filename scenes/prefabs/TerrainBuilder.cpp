#include "scenes/prefabs/TerrainBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/Mesh.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/physics/HeightfieldCollider.h"
#include "scenes/prefabs/TerrainDetail.h"

namespace {

using engine::Vec3;

constexpr float kSkirtMargin = 0.5f;  // m below the largest gap a skirt must hide

float sampleAt(const TerrainSetup& t, int i, int j) {
    i = std::clamp(i, 0, t.samples - 1);
    j = std::clamp(j, 0, t.samples - 1);
    return (*t.heights)[j * t.samples + i];
}

// From the slopes to the four neighbours, so chunk edges share their normals.
Vec3 normalAt(const TerrainSetup& t, int i, int j) {
    const float dx = sampleAt(t, i + 1, j) - sampleAt(t, i - 1, j);
    const float dz = sampleAt(t, i, j + 1) - sampleAt(t, i, j - 1);
    return Vec3{-dx, 2.0f * t.cell, -dz}.normalized();
}

// Every stride-th sample index from first to last, and last itself.
std::vector<int> samplesAlong(int first, int last, int stride) {
    std::vector<int> out;
    for (int i = first; i < last; i += stride) out.push_back(i);
    out.push_back(last);
    return out;
}

// How far the edge of a chunk drawn with every stride-th sample strays from its every sample.
float edgeStray(const TerrainSetup& t, int i0, int j0, int i1, int j1, int stride) {
    float stray = 0.0f;
    auto along = [&](auto at, int first, int last) {
        const std::vector<int> kept = samplesAlong(first, last, stride);
        for (size_t k = 0; k + 1 < kept.size(); ++k)
            for (int s = kept[k]; s <= kept[k + 1]; ++s) {
                const float u = float(s - kept[k]) / float(kept[k + 1] - kept[k]);
                const float line = at(kept[k]) * (1 - u) + at(kept[k + 1]) * u;
                stray = std::max(stray, std::abs(line - at(s)));
            }
    };
    along([&](int i) { return sampleAt(t, i, j0); }, i0, i1);
    along([&](int i) { return sampleAt(t, i, j1); }, i0, i1);
    along([&](int j) { return sampleAt(t, i0, j); }, j0, j1);
    along([&](int j) { return sampleAt(t, i1, j); }, j0, j1);
    return stray;
}

// A triangle whose front looks out along `out`, whichever way round its corners were given.
void addFacing(engine::Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, Vec3 out) {
    const Vec3 pa = mesh.positions[a];
    if (dot(cross(mesh.positions[b] - pa, mesh.positions[c] - pa), out) >= 0.0f)
        mesh.addTriangle(a, b, c);
    else
        mesh.addTriangle(a, c, b);
}

// The chunk whose first sample is (i0, j0), drawn with every stride-th sample, in the terrain
// object's frame. Its edges hang a skirt `skirt` metres deep, so that where a neighbour is
// drawn with another stride the gap between their edges is never seen.
engine::Mesh chunkMesh(const TerrainSetup& t, int i0, int j0, int stride, float skirt) {
    engine::Mesh mesh;
    const int i1 = std::min(i0 + t.chunkCells, t.samples - 1);
    const int j1 = std::min(j0 + t.chunkCells, t.samples - 1);
    const std::vector<int> is = samplesAlong(i0, i1, stride), js = samplesAlong(j0, j1, stride);
    const auto across = static_cast<std::uint32_t>(is.size());
    for (int j : js) {
        for (int i : is) {
            const Vec3 local{i * t.cell, sampleAt(t, i, j), j * t.cell};
            const Vec3 normal = normalAt(t, i, j);
            mesh.addVertex(local, normal);
            mesh.colors.push_back(t.colour ? t.colour(t.corner + local, normal)
                                           : engine::Color::white());
        }
    }
    const auto rows = static_cast<std::uint32_t>(js.size());
    for (std::uint32_t b = 0; b + 1 < rows; ++b) {
        for (std::uint32_t a = 0; a + 1 < across; ++a) {
            const std::uint32_t sw = b * across + a, se = sw + 1, nw = sw + across, ne = nw + 1;
            // Seen from above: cross(nw - sw, se - sw) points up.
            mesh.addTriangle(sw, nw, se);
            mesh.addTriangle(se, nw, ne);
        }
    }
    // The skirt: under each edge vertex a copy `skirt` lower, the strip between facing out.
    auto lowered = [&](std::uint32_t v) {
        mesh.colors.push_back(mesh.colors[v]);
        return mesh.addVertex(mesh.positions[v] - Vec3{0, skirt, 0}, mesh.normals[v]);
    };
    auto hang = [&](std::uint32_t first, std::uint32_t step, std::uint32_t count, Vec3 out) {
        for (std::uint32_t k = 0; k + 1 < count; ++k) {
            const std::uint32_t a = first + k * step, b = a + step;
            const std::uint32_t below = lowered(a), belowNext = lowered(b);
            addFacing(mesh, a, b, belowNext, out);
            addFacing(mesh, a, belowNext, below, out);
        }
    };
    hang(0, 1, across, {0, 0, -1});
    hang((rows - 1) * across, 1, across, {0, 0, 1});
    hang(0, across, rows, {-1, 0, 0});
    hang(across - 1, across, rows, {1, 0, 0});
    return mesh;
}

// The far land's grid: far cells from `origin`, `cells` a side, with a hole of `holeCells` a
// side from `hole` that the terrain and the ring joining it fill.
struct FarGrid {
    const TerrainSetup& t;
    Vec3 origin;  // world position of far sample (0, 0), at height 0
    int cells = 0;
    int hole = 0, holeCells = 0;

    explicit FarGrid(const TerrainSetup& setup) : t(setup) {
        const float side = (t.samples - 1) * t.cell;
        origin = {t.corner.x - t.farReach, 0.0f, t.corner.z - t.farReach};
        cells = static_cast<int>(std::lround((side + 2.0f * t.farReach) / t.farCell));
        hole = static_cast<int>(std::lround(t.farReach / t.farCell)) - 1;
        holeCells = static_cast<int>(std::lround(side / t.farCell)) + 2;
    }
    bool inHole(int i, int j) const {
        return i >= hole && i < hole + holeCells && j >= hole && j < hole + holeCells;
    }
    Vec3 world(float i, float j) const {
        const float x = origin.x + i * t.farCell, z = origin.z + j * t.farCell;
        return {x, t.farHeight(x, z), z};
    }
    Vec3 normal(Vec3 p) const {
        const float d = t.farCell;
        const float dx = t.farHeight(p.x + d, p.z) - t.farHeight(p.x - d, p.z);
        const float dz = t.farHeight(p.x, p.z + d) - t.farHeight(p.x, p.z - d);
        return Vec3{-dx, 2.0f * d, -dz}.normalized();
    }
    // A point of the hole's edge, its height on the far grid's edge between two samples.
    Vec3 holeEdge(float i, float j) const {
        const Vec3 a = world(std::floor(i), std::floor(j));
        const Vec3 b = world(std::ceil(i), std::ceil(j));
        const float span = std::max(std::abs(b.x - a.x), std::abs(b.z - a.z));
        const float along = std::max(std::abs(origin.x + i * t.farCell - a.x),
                                     std::abs(origin.z + j * t.farCell - a.z));
        const float y = span > 0.0f ? a.y + (b.y - a.y) * along / span : a.y;
        return {origin.x + i * t.farCell, y, origin.z + j * t.farCell};
    }
};

void addGroundVertex(engine::Mesh& mesh, const TerrainSetup& t, Vec3 world, Vec3 normal) {
    mesh.addVertex(world - t.corner, normal);
    mesh.colors.push_back(t.colour ? t.colour(world, normal) : engine::Color::white());
}

// The far cells from (i0, j0), chunkCells a side, that are not in the hole; in the terrain
// object's frame.
engine::Mesh farChunkMesh(const FarGrid& g, int i0, int j0) {
    engine::Mesh mesh;
    const int i1 = std::min(i0 + g.t.farChunkCells, g.cells);
    const int j1 = std::min(j0 + g.t.farChunkCells, g.cells);
    const int across = i1 - i0 + 1;
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            const Vec3 p = g.world(static_cast<float>(i), static_cast<float>(j));
            addGroundVertex(mesh, g.t, p, g.normal(p));
        }
    }
    for (int j = j0; j < j1; ++j) {
        for (int i = i0; i < i1; ++i) {
            if (g.inHole(i, j)) continue;
            const auto a = static_cast<std::uint32_t>((j - j0) * across + (i - i0));
            const std::uint32_t b = a + 1, c = a + across, d = c + 1;
            mesh.addTriangle(a, c, b);
            mesh.addTriangle(b, c, d);
        }
    }
    return mesh;
}

// The ring between the terrain's edge and the hole's edge, one far cell wide, along one side:
// side 0 south, 1 east, 2 north, 3 west, each walked with the terrain on its left.
engine::Mesh ringSideMesh(const FarGrid& g, int side) {
    const TerrainSetup& t = g.t;
    const int n = t.samples - 1;
    const float lo = static_cast<float>(g.hole), hi = static_cast<float>(g.hole + g.holeCells);
    engine::Mesh mesh;
    for (int k = 0; k <= n; ++k) {
        const int sample[4][2] = {{k, 0}, {n, k}, {n - k, n}, {0, n - k}};
        const int i = sample[side][0], j = sample[side][1];
        const Vec3 inner = t.corner + Vec3{i * t.cell, sampleAt(t, i, j), j * t.cell};
        const float u = lo + (hi - lo) * static_cast<float>(k) / n;
        const float edge[4][2] = {{u, lo}, {hi, u}, {hi + lo - u, hi}, {lo, hi + lo - u}};
        const Vec3 outer = g.holeEdge(edge[side][0], edge[side][1]);
        addGroundVertex(mesh, t, inner, normalAt(t, i, j));
        addGroundVertex(mesh, t, outer, g.normal(outer));
    }
    for (int k = 0; k < n; ++k) {
        const auto in0 = static_cast<std::uint32_t>(2 * k), out0 = in0 + 1;
        const std::uint32_t in1 = in0 + 2, out1 = in0 + 3;
        mesh.addTriangle(out0, in0, out1);
        mesh.addTriangle(out1, in0, in1);
    }
    return mesh;
}

void addFarLand(engine::Scene& scene, engine::GameObject& terrain, const TerrainSetup& setup,
                const engine::MaterialPtr& material) {
    const FarGrid grid(setup);
    auto piece = [&](const std::string& name, engine::Mesh mesh) {
        if (mesh.indices.empty()) return;
        engine::GameObject& o = scene.createObject(name);
        o.setParent(&terrain, false);
        auto& r = o.addComponent<engine::MeshRenderer>(engine::makeMesh(std::move(mesh)), material);
        r.isStatic = true;
        r.castShadows = false;
    };
    for (int side = 0; side < 4; ++side)
        piece("FarRing" + std::to_string(side), ringSideMesh(grid, side));
    for (int j0 = 0; j0 < grid.cells; j0 += setup.farChunkCells)
        for (int i0 = 0; i0 < grid.cells; i0 += setup.farChunkCells)
            piece("FarLand" + std::to_string(i0 / setup.farChunkCells) + "_" +
                      std::to_string(j0 / setup.farChunkCells),
                  farChunkMesh(grid, i0, j0));
}

}  // namespace

engine::GameObject& buildTerrain(engine::Scene& scene, const TerrainSetup& setup) {
    engine::GameObject& terrain = scene.createObject("Terrain");
    terrain.setTag("Ground");
    terrain.transform().setPosition(setup.corner);
    auto& collider = terrain.addComponent<engine::HeightfieldCollider>();
    collider.width = collider.depth = setup.samples;
    collider.cellSize = setup.cell;
    collider.heights = *setup.heights;

    auto material = engine::makeMaterial("terrain", engine::Color::white());
    auto& detail = terrain.addComponent<TerrainDetail>();
    detail.levelDistance = setup.detailDistance;
    for (int j0 = 0; j0 < setup.samples - 1; j0 += setup.chunkCells) {
        for (int i0 = 0; i0 < setup.samples - 1; i0 += setup.chunkCells) {
            engine::GameObject& chunk =
                scene.createObject("TerrainChunk" + std::to_string(i0 / setup.chunkCells) + "_" +
                                   std::to_string(j0 / setup.chunkCells));
            chunk.setParent(&terrain, false);
            const int i1 = std::min(i0 + setup.chunkCells, setup.samples - 1);
            const int j1 = std::min(j0 + setup.chunkCells, setup.samples - 1);
            float skirt = 0.0f;
            for (int stride : setup.detailStrides)
                skirt = std::max(skirt, edgeStray(setup, i0, j0, i1, j1, stride));
            TerrainDetail::Chunk c;
            for (int stride : setup.detailStrides)
                c.levels.push_back(
                    engine::makeMesh(chunkMesh(setup, i0, j0, stride, skirt + kSkirtMargin)));
            c.west = setup.corner.x + i0 * setup.cell;
            c.east = setup.corner.x + i1 * setup.cell;
            c.south = setup.corner.z + j0 * setup.cell;
            c.north = setup.corner.z + j1 * setup.cell;
            // Drawn apart, not batched: each chunk changes its mesh with the car's distance.
            c.renderer = &chunk.addComponent<engine::MeshRenderer>(c.levels.front(), material);
            c.renderer->castShadows = false;
            detail.chunks.push_back(std::move(c));
        }
    }
    if (setup.farHeight) addFarLand(scene, terrain, setup, material);
    return terrain;
}
