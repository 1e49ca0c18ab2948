#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The wall round an old town: a high stone wall with battlements behind the town's outer
// pavement, round towers on its corners and square ones along its sides, the river's water
// gates in the west and the east wall, and beyond it fields and wooded hills to the horizon.
struct TownWallPlan {
    float west = 0.0f, east = 0.0f, south = 0.0f, north = 0.0f;  // the inner faces
    float waterLevel = 0.0f;     // the wall drops to the river where it crosses
    float gateHalfWidth = 0.0f;  // of the water gates, on z = 0
};

engine::GameObject& buildTownWall(engine::Scene& scene, const TownWallPlan& plan);
