#pragma once

#include <string>
#include <vector>

#include "engine/core/render/Material.h"
#include "engine/core/render/Mesh.h"
#include "scenes/prefabs/CityBlocks.h"

namespace engine {
class GameObject;
class MeshRenderer;
class Scene;
}  // namespace engine

// Small helpers for scenery made by code.
namespace scenery {

// Draws mesh on o, casting no shadow (the levels' scenery lights itself by vertex).
engine::MeshRenderer& show(engine::GameObject& o, engine::MeshPtr mesh,
                           engine::MaterialPtr material);
// A lit material that shows the mesh's vertex colours.
engine::MaterialPtr vertexColoured(const std::string& name);
// A static box collider on o for each solid (world boxes: o must stand at the origin).
void addSolids(engine::GameObject& o, const std::vector<SolidBox>& solids);
// Haze in the sky's colour from fogStart to fogEnd metres, where a town fades into the
// distance, and the driving views drawing no further than viewDistance (beyond the haze's end,
// so nothing is seen to stop). Build it after the level's cameras.
void addHaze(engine::Scene& scene, float fogStart, float fogEnd, float viewDistance);

// A rectangle on the ground, west to east along x and south to north along z.
struct GroundArea {
    float west, south, east, north;
};
// Fields to the horizon all round an area and none under it, a little below the ground so the
// pavements at the area's edge cover their seam: ground drawn twice over costs a software
// renderer dear.
void addFieldsAround(engine::Scene& scene, engine::GameObject& parent, GroundArea area);

}  // namespace scenery
