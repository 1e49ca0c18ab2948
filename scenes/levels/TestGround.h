#pragma once

namespace engine {
class GameObject;
class Scene;
class World;
}  // namespace engine

// A flat proving ground for driving the cars: a large level ground, a slalom of cones, a
// ramp and boundary walls. The player's car (the "Car" key) starts at the origin looking
// along +Z, with more than two kilometres of open ground ahead of it.
inline constexpr const char* kTestGroundScene = "test-ground";

// The ground, walls, cones and ramp, as they look, without a car or a sun.
void buildTestGroundScenery(engine::Scene& scene);
// The first-run setup first, so the catalogue exists before any car starts, then the scenery
// under a high sun.
void buildTestGroundLayout(engine::Scene& scene);
// The whole scene: the layout and the player's car, which it returns.
engine::GameObject& buildTestGround(engine::Scene& scene);
// Makes the scene loadable by name (it has no build index).
void registerTestGround(engine::World& world);
