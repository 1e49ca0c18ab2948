/*
 * Swaps the meshes of terrain chunks as the car moves: the car is looked up once at the start, and
 * each update assigns a chunk's mesh only when the wanted level differs.
 */
#include "scenes/prefabs/TerrainDetail.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/MeshRenderer.h"

void TerrainDetail::start() {
    car_ = gameObject().scene().findWithTag("Player");
}

void TerrainDetail::update() {
    if (!car_) return;
    const engine::Vec3 at = car_->transform().position();
    for (Chunk& chunk : chunks) {
        const engine::MeshPtr& wanted = chunk.levels[static_cast<size_t>(levelAt(chunk, at))];
        if (chunk.renderer->mesh != wanted) chunk.renderer->mesh = wanted;
    }
}

int TerrainDetail::levelAt(const Chunk& chunk, engine::Vec3 car) const {
    // Zero while the car is within the chunk's extent on this axis, so a chunk under the car gets
    // level 0; 450 m away at 200 m per level gives 2.
    const float dx = std::max({chunk.west - car.x, 0.0f, car.x - chunk.east});
    const float dz = std::max({chunk.south - car.z, 0.0f, car.z - chunk.north});
    const int level = static_cast<int>(std::hypot(dx, dz) / levelDistance);
    return std::min(level, static_cast<int>(chunk.levels.size()) - 1);
}
