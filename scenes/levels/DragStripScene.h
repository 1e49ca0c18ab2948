#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

// Build index 2: the drag race. A two-lane strip a quarter of a mile long with a long run-off
// between concrete walls, the start gantry with its three lights and the countdown over the
// line, the starter's flag, the finish gantry, and the two line sensors. The player's car
// takes the left lane, the opponent ("OpCar", driven off at GO by DragStart) the right. The
// level's panel 0 is the disqualification panel, panel 1 the result.
inline constexpr int kDragSceneIndex = 2;
inline constexpr const char* kDragScene = "drag-race";

void buildDragStrip(engine::Scene& scene);
void registerDragStrip(engine::World& world);
