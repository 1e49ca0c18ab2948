#pragma once

#include <vector>

#include "engine/core/render/MeshShapes.h"

// The silhouette of each catalogue car, drawn by code: a lower body and a glasshouse, each a
// side profile pushed out to the car's width, and the extras some cars carry. Measures are in
// the car's frame (origin on the ground under its middle, +Z forward, +X right), fitted to
// the car's collision box and wheels.
struct CarShape {
    std::vector<engine::shapes::ProfilePoint> body;   // the lower body, with bonnet and boot
    std::vector<engine::shapes::ProfilePoint> glass;  // the cabin's windows
    std::vector<engine::shapes::ProfilePoint> roof;   // a thin painted slab on the glass
    float width;                                      // of the lower body
    float glassWidth;                                 // of the cabin, narrower than the body
    float beltline;                                   // height where the cabin sits on the body
    float bottom;                                     // underside of the body
    float front, rear;                                // z of the bumpers
    float bumperY;       // height of the front bumper's edge, the front face's lowest corner
    float noseY, noseZ;  // where the front face meets the bonnet
    float tailY;         // top of the (upright) rear face
    // z of the front face at height y, between the bumper's edge and the nose.
    float frontAt(float y) const;
    bool wing;  // a rear wing on struts
    bool removableRoof;
};

// The shape of catalogue car n (0 to 5); other values give car 0.
const CarShape& carShape(int car);
