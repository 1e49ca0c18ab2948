#include "scenes/prefabs/TerrainBuilder.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/Mesh.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/physics/HeightfieldCollider.h"

namespace {

using engine::Vec3;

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

// The chunk whose first sample is (i0, j0), in the terrain object's frame.
engine::Mesh chunkMesh(const TerrainSetup& t, int i0, int j0) {
    engine::Mesh mesh;
    const int i1 = std::min(i0 + t.chunkCells, t.samples - 1);
    const int j1 = std::min(j0 + t.chunkCells, t.samples - 1);
    const int across = i1 - i0 + 1;
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            const Vec3 local{i * t.cell, sampleAt(t, i, j), j * t.cell};
            const Vec3 normal = normalAt(t, i, j);
            mesh.addVertex(local, normal);
            mesh.colors.push_back(t.colour ? t.colour(t.corner + local, normal)
                                           : engine::Color::white());
        }
    }
    for (int j = 0; j < j1 - j0; ++j) {
        for (int i = 0; i < i1 - i0; ++i) {
            const auto a = static_cast<std::uint32_t>(j * across + i);
            const std::uint32_t b = a + 1, c = a + across, d = c + 1;
            // Seen from above: cross(c - a, b - a) points up.
            mesh.addTriangle(a, c, b);
            mesh.addTriangle(b, c, d);
        }
    }
    return mesh;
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
    for (int j0 = 0; j0 < setup.samples - 1; j0 += setup.chunkCells) {
        for (int i0 = 0; i0 < setup.samples - 1; i0 += setup.chunkCells) {
            engine::GameObject& chunk =
                scene.createObject("TerrainChunk" + std::to_string(i0 / setup.chunkCells) + "_" +
                                   std::to_string(j0 / setup.chunkCells));
            chunk.setParent(&terrain, false);
            auto& r = chunk.addComponent<engine::MeshRenderer>(
                engine::makeMesh(chunkMesh(setup, i0, j0)), material);
            r.isStatic = true;
            r.castShadows = false;
        }
    }
    return terrain;
}
