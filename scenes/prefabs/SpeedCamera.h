#pragma once

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class SpeedCam;

// A speed camera beside a road: a grey post with the camera housing on top, looking at the
// traffic of the lane beside it, and its limit sign; a trigger across the whole road and both
// pavements, so no car passes unmeasured; and the flash, a red glow on the housing's front
// with a lamp that lights the street, hidden until the camera fires it.
struct SpeedCameraSetup {
    engine::Vec3 road;        // on the road's centre line
    bool northSouth = false;  // the road runs along z
    float side = 1.0f;        // +1: the post stands east (or north) of the road, -1 west (south)
    float postOffset = 0.0f;  // from the centre line to the post
    float reach = 0.0f;       // the trigger's width across the road, pavements included
};

SpeedCam& buildSpeedCamera(engine::Scene& scene, engine::GameObject& parent,
                           const SpeedCameraSetup& setup);
