#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

// Build index 5: the off-road mountain. A kilometre square of hills with a dirt track that
// zig-zags up the main summit, fenced along the crest of its rim with ranges beyond that fade
// into the haze, the player's car on the start plateau, and the altitude
// mission ("City" 1: the highest point in a minute; otherwise a free drive).
inline constexpr int kOffRoadSceneIndex = 5;
inline constexpr const char* kOffRoadScene = "off-road";

void buildOffRoadScene(engine::Scene& scene);
void registerOffRoadScene(engine::World& world);
