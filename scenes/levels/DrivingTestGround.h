#pragma once

#include "scenes/prefabs/DrivingControls.h"

namespace engine {
class Scene;
class World;
}  // namespace engine

// The test ground with the player's car ready to be driven by a player: the on-screen
// controls and the driver components, a camera that shakes on impacts, a post tagged "NPC"
// and an untagged post to bump into, left and right of the start.
inline constexpr const char* kDrivingTestGroundScene = "test-ground-driving";
inline constexpr float kShakePostX = -60.0f;
inline constexpr float kPlainPostX = 60.0f;

DrivingControls buildDrivingTestGround(engine::Scene& scene);
// Makes the scene loadable by name (it has no build index).
void registerDrivingTestGround(engine::World& world);
