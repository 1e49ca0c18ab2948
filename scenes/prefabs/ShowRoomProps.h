#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// What stands around the show room's walls, each piece one mesh in its own colours: tool
// chests, tyre racks, a roller door, a two-post lift, oil drums, a workbench under a tool
// wall, racing posters and the steel beams of the roof. `centre` is the room's centre on the
// floor, `half` its half width (X), height and half depth (Z).
void furnishShowRoom(engine::Scene& scene, engine::GameObject& room, engine::Vec3 centre,
                     engine::Vec3 half);
