#pragma once

#include <vector>

#include "engine/core/render/MeshShapes.h"

// The design of each catalogue car, in the car's frame (origin on the ground under its
// middle, +Z forward, +X right), fitted to its collision box and wheels: where its body,
// cabin and glass lie, and the extras it carries. CarBody turns it into smooth shapes.
struct CarShape {
    float width;        // of the body
    float glassWidth;   // of the cabin where it sits on the body
    float beltline;     // height where the cabin sits on the body, its glass at its widest
    float roof;         // height of the roof's top
    float bottom;       // underside of the body, between the wheels
    float front, rear;  // z of the bumpers
    // The cabin's outline in side view: the rear window's foot, the windscreen's foot (both
    // on the beltline), the roof's front and rear edges.
    std::vector<engine::shapes::ProfilePoint> glass;
    float noseY;       // top of the front face, where the bonnet ends
    float tailY;       // top of the rear face
    float deckY;       // the boot lid or the engine cover behind the cabin
    float tumblehome;  // how much narrower the cabin's top is than its foot
    float archFlare;   // how far the wheel arches stand out of the sides
    int doors;         // a side: 1 (coupés, super sports) or 2
    int exhausts;      // tail pipes: 1 or 2 a side
    bool wing;         // a rear wing on struts
    bool removableRoof;
};

// The shape of catalogue car n (0 to 5); other values give car 0.
const CarShape& carShape(int car);
