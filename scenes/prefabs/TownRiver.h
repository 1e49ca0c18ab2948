#pragma once

#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// A river through a walled town along x, its middle at z = 0, between two quay streets: a
// raised quay on each bank with a parapet the car cannot get over, the quay walls dropping to
// the water, and the bridges' walkways, parapets and arches where avenues cross. The bridges'
// roads are the avenues' own pieces. Where a bridge runs along the town wall, the wall's
// pavement is its walkway on that side.
struct RiverPlan {
    float west = 0.0f, east = 0.0f;  // the town wall's inner faces, where the water runs under it
    float kerb = 0.0f;               // |z| of the quay streets' kerbs on the river's side
    float quayWidth = 0.0f;          // kerb to the water's edge
    float waterLevel = 0.0f;
    float roadHalf = 0.0f;       // of the roads on the bridges, centre line to kerb
    std::vector<float> bridges;  // the centre lines of the avenues that cross, west to east
};

engine::GameObject& buildRiver(engine::Scene& scene, const RiverPlan& plan);
