#pragma once

#include <vector>

#include "engine/core/render/Mesh.h"

namespace engine {

// Builders of the simple shapes the game's scenery and cars are made of. Every shape is
// closed unless said otherwise, centred on the origin in X, with its faces pointing out.
namespace shapes {

// A box of the given full size, centred on the origin.
Mesh box(Vec3 size);
// A cylinder standing on Y, from -height/2 to +height/2.
Mesh cylinder(float radius, float height, int segments = 16);
// A cylinder lying along X, as a wheel on an axle.
Mesh wheel(float radius, float width, int segments = 16);
Mesh sphere(float radius, int segments = 16, int rings = 8);
// A cone standing on Y: base at 0, tip at height.
Mesh cone(float radius, float height, int segments = 16);
// A ring in the XY plane facing Z, as a steering wheel (a torus).
Mesh ring(float radius, float thickness, int segments = 16, int sides = 6);
// A flat rectangle at y = 0 facing up (one-sided).
Mesh plane(float width, float depth);
// A flat checkerboard at y = 0 facing up, its cells alternating between two vertex colours.
Mesh grid(float width, float depth, int cellsX, int cellsZ, Color a, Color b);
// A wedge rising along +Z: from ground level at z = -length/2 to height at z = +length/2.
Mesh ramp(float width, float length, float height);

// A point of a side profile: z along the length, y up.
struct ProfilePoint {
    float z, y;
};
// A convex side profile (in the ZY plane) pushed out to the given width along X: the way car
// bodies get their silhouette. The points may run either way round.
Mesh extrude(const std::vector<ProfilePoint>& profile, float width);

}  // namespace shapes
}  // namespace engine
