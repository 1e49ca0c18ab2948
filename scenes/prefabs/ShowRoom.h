#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The garage's show room: a tiled, polished floor that mirrors the car and the lights, panelled
// walls with light strips and the studio's sign, a ceiling of light panels, tool chests and
// tyre racks, and in the middle the turntable stand the car on show stands on.
struct ShowRoom {
    engine::GameObject* spawn = nullptr;  // where the car on show stands, facing its best side
    engine::GameObject* stand = nullptr;
};

// The stand's centre on the floor. The display camera turns about a point above it.
inline constexpr engine::Vec3 kStandCentre{-27.62f, 0.0f, 3.65f};
// Height of the stand's top, where the car's wheels rest.
inline constexpr float kStandTop = 0.12f;

ShowRoom buildShowRoom(engine::Scene& scene);
