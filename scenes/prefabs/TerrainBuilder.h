#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// Terrain from one grid of heights, so what the car drives on and what the player sees never
// disagree: a heightfield collider and, over it, a render mesh in square chunks (each drawn
// only when a camera sees it, coarser the further it lies from the car) with smooth normals and
// a colour per vertex. Round it, if asked, land to the horizon that is only seen: coarser, with
// no collider, its inner edge following the terrain's edge sample for sample so that no gap
// opens between them.
struct TerrainSetup {
    const std::vector<float>* heights = nullptr;  // samples × samples, row by row along +Z
    int samples = 0;                              // per side
    float cell = 1.0f;                            // m between samples
    engine::Vec3 corner;                          // world position of sample (0, 0)'s base
    int chunkCells = 32;                          // cells per side of a render chunk
    // The chunks' levels of detail, finest first, as every how-many-th sample they draw, and
    // how far from the car each coarser level takes over (see TerrainDetail).
    std::vector<int> detailStrides{1};
    float detailDistance = 200.0f;
    // The colour of the ground at a point, given its world position and normal.
    std::function<engine::Color(engine::Vec3 position, engine::Vec3 normal)> colour;
    // The land round the terrain: its height at a world point, none when empty. It reaches
    // farReach beyond the terrain's edge with samples farCell apart; the terrain's side and
    // farReach are whole numbers of farCell.
    std::function<float(float x, float z)> farHeight;
    float farReach = 0.0f;
    float farCell = 1.0f;
    int farChunkCells = 24;  // far cells per side of a render chunk
};

engine::GameObject& buildTerrain(engine::Scene& scene, const TerrainSetup& setup);
