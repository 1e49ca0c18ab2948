#pragma once

#include <vector>

#include "engine/core/render/Mesh.h"

namespace engine {

// Builders of the simple shapes the game's scenery and cars are made of. Every shape is
// closed unless said otherwise, centred on the origin in X, with its faces pointing out.
// Flat-faced shapes (boxes, planes, grids, extrusions, ribbons) carry texture coordinates in
// metres, so a texture's tiling is its repeats per metre.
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
// A flat rectangle at y = 0 facing up (one-sided), cut into cells so that lamps lighting
// only its corners (the "low" picture lights per corner) still light it where they shine.
Mesh plane(float width, float depth, int cellsX = 1, int cellsZ = 1);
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

// A point of a profile turned about the X axis: x along the axle, r its distance from it.
struct LathePoint {
    float x, r;
};
// A profile turned once round the X axis, as a tyre or a rim. The profile runs with the
// outside on its left seen in the (x, r) plane (a tyre: up its inner wall, across the tread,
// down its outer wall); a point given twice makes a sharp edge. Normals are smooth round.
Mesh lathe(const std::vector<LathePoint>& profile, int segments = 24);

// A flat strip lying on the ground (y = 0) along a path of points, width wide, facing up:
// a road, a kerb, a painted line. A closed path joins its last point to its first. Texture
// coordinates: u across, 0 to 1, and v along, in metres.
// `across` cuts it into strips along its length, for lamps lighting per corner.
Mesh ribbon(const std::vector<Vec3>& path, float width, bool closed = false, int across = 1);

// A flat rectangle with rounded corners in the XY plane, facing +Z: a grille, a lamp lens on
// a car's end. Texture coordinates run 0 to 1 across it.
Mesh roundedPanel(float width, float height, float cornerRadius, int cornerSegments = 4);

// Texture coordinates in metres for a flat-faced mesh, each vertex projected along the axis
// its normal leans to most: the ground takes x and z, walls their width and height (v down).
void mapUvsInMetres(Mesh& mesh);

}  // namespace shapes
}  // namespace engine
