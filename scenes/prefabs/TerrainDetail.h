#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/render/Mesh.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine

// Draws each chunk of a terrain with the detail its distance from the player's car calls for:
// every sample of the heights close by, fewer further out, where a cell covers a few pixels
// and each vertex would only cost the renderer time.
class TerrainDetail : public engine::Component {
  public:
    struct Chunk {
        engine::MeshRenderer* renderer = nullptr;
        float west = 0, south = 0, east = 0, north = 0;  // world extent, m
        std::vector<engine::MeshPtr> levels;             // finest first
    };
    std::vector<Chunk> chunks;
    float levelDistance = 200.0f;  // m from the car to a chunk: one level coarser for each

    void start() override;
    void update() override;

    // The level drawn for a chunk at this distance from the car.
    int levelAt(const Chunk& chunk, engine::Vec3 car) const;

  private:
    engine::GameObject* car_ = nullptr;
};
