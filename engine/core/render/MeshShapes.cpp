/*
 * Builds meshes by computing corner positions and passing them to two helpers, which fix the
 * winding against a given outward direction, so the builders need not track it. addFace gives a
 * flat polygon one normal; addSmoothTriangle takes a normal per corner, for curved surfaces. Both
 * add new vertices on each call, so edges between flat faces stay sharp. Segment, side, ring and
 * cell counts are raised to a workable minimum first.
 */
#include "engine/core/render/MeshShapes.h"

#include <algorithm>
#include <cmath>

namespace engine::shapes {

namespace {

constexpr float kTwoPi = 6.28318530717958f;
constexpr int kMinSegments = 3;

// The direction a polygon's corners turn about (Newell's method, safe with collinear corners).
Vec3 turnDirection(const std::vector<Vec3>& corners) {
    // The crosses add up to twice the area along the normal: the square (0,0,0), (1,0,0), (1,1,0),
    // (0,1,0) gives (0, 0, 2).
    Vec3 n;
    for (size_t i = 0; i < corners.size(); ++i)
        n += cross(corners[i], corners[(i + 1) % corners.size()]);
    return n;
}

// Adds a flat convex polygon facing along normal, whichever way its corners run.
void addFace(Mesh& m, std::vector<Vec3> corners, Vec3 normal) {
    if (corners.size() < 3) return;
    if (dot(turnDirection(corners), normal) < 0.0f) std::reverse(corners.begin(), corners.end());
    auto first = static_cast<std::uint32_t>(m.positions.size());
    for (Vec3 c : corners) m.addVertex(c, normal);
    // Fans out from the first corner, a square giving (0, 1, 2) and (0, 2, 3). This fills the
    // outline correctly only when it is convex.
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
        m.addTriangle(first, first + i, first + i + 1);
}

// Adds a triangle with its own corner normals, turned so that it faces along outward.
void addSmoothTriangle(Mesh& m, Vec3 a, Vec3 na, Vec3 b, Vec3 nb, Vec3 c, Vec3 nc, Vec3 outward) {
    if (dot(cross(b - a, c - a), outward) < 0.0f) {
        // Each normal must move with its corner, or the shading would be swapped between the two.
        std::swap(b, c);
        std::swap(nb, nc);
    }
    std::uint32_t ia = m.addVertex(a, na), ib = m.addVertex(b, nb), ic = m.addVertex(c, nc);
    m.addTriangle(ia, ib, ic);
}

// Angle 0 lies on +X and a quarter turn on +Z.
Vec3 onCircle(float radius, float angle, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace

Mesh box(Vec3 size) {
    Mesh m;
    Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {-1.0f, 1.0f}) {
            Vec3 n;
            (axis == 0 ? n.x : axis == 1 ? n.y : n.z) = sign;
            // Two directions across the face, and the face's centre.
            Vec3 u = axis == 0 ? Vec3{0, h.y, 0} : Vec3{h.x, 0, 0};
            // u and v are the half extents along the two axes other than the face's own. For size
            // (2, 4, 6) the +X face has centre (1, 0, 0), u (0, 2, 0) and v (0, 0, 3), so its
            // corners run from (1, -2, -3) to (1, 2, 3).
            Vec3 v = axis == 2 ? Vec3{0, h.y, 0} : Vec3{0, 0, h.z};
            Vec3 c{n.x * h.x, n.y * h.y, n.z * h.z};
            addFace(m, {c - u - v, c + u - v, c + u + v, c - u + v}, n);
        }
    }
    return m;
}

Mesh cylinder(float radius, float height, int segments) {
    segments = std::max(segments, kMinSegments);
    Mesh m;
    float top = height * 0.5f, bottom = -top;
    std::vector<Vec3> topCap, bottomCap;
    for (int i = 0; i < segments; ++i) {
        float a0 = kTwoPi * i / segments, a1 = kTwoPi * (i + 1) / segments;
        Vec3 n0 = onCircle(1, a0, 0), n1 = onCircle(1, a1, 0);
        Vec3 p0b = onCircle(radius, a0, bottom), p1b = onCircle(radius, a1, bottom);
        Vec3 p0t = onCircle(radius, a0, top), p1t = onCircle(radius, a1, top);
        // Points out through the middle of the segment. Its length doesn't matter, since only the
        // sign of a dot product is used.
        Vec3 out = n0 + n1;
        addSmoothTriangle(m, p0b, n0, p1b, n1, p1t, n1, out);
        addSmoothTriangle(m, p0b, n0, p1t, n1, p0t, n0, out);
        // Only the segment's first edge is kept, so each rim corner enters the cap once.
        topCap.push_back(p0t);
        bottomCap.push_back(p0b);
    }
    addFace(m, topCap, Vec3::up());
    addFace(m, bottomCap, -Vec3::up());
    return m;
}

Mesh wheel(float radius, float width, int segments) {
    // A quarter turn about Z lays the cylinder's Y axis along X.
    return transformed(cylinder(radius, width, segments),
                       Placement{Vec3::zero(), Quat::angleAxis(90.0f, Vec3::forward())});
}

Mesh sphere(float radius, int segments, int rings) {
    segments = std::max(segments, kMinSegments);
    // A single ring would run from pole to pole, and both triangle tests below would reject it,
    // leaving an empty mesh.
    rings = std::max(rings, 2);
    Mesh m;
    // Returns a point on the unit sphere, which serves as the normal and, times radius, as the
    // position.
    auto point = [&](int ring, int seg) {
        float polar = 3.14159265f * ring / rings;
        float azimuth = kTwoPi * seg / segments;
        return Vec3{std::sin(polar) * std::cos(azimuth), std::cos(polar),
                    std::sin(polar) * std::sin(azimuth)};
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            Vec3 a = point(r, s), b = point(r + 1, s), c = point(r + 1, s + 1), d = point(r, s + 1);
            Vec3 out = a + b + c + d;
            // In the last ring b and c meet at the bottom pole, so this triangle would have no
            // area.
            if (r + 1 < rings)
                addSmoothTriangle(m, a * radius, a, b * radius, b, c * radius, c, out);
            // In the first ring a and d meet at the top pole. With 16 segments and 8 rings, 224
            // triangles remain.
            if (r > 0) addSmoothTriangle(m, a * radius, a, c * radius, c, d * radius, d, out);
        }
    }
    return m;
}

Mesh cone(float radius, float height, int segments) {
    segments = std::max(segments, kMinSegments);
    Mesh m;
    Vec3 tip{0, height, 0};
    // How far the side's normal leans upward. Radius 3 and height 4 give 0.75, so the normal at
    // angle 0 is (0.8, 0.6, 0), at right angles to the side's line (-3, 4, 0). The lower limit
    // avoids dividing by a zero height.
    float slope = radius / std::max(height, 1e-6f);
    std::vector<Vec3> base;
    for (int i = 0; i < segments; ++i) {
        float a0 = kTwoPi * i / segments, a1 = kTwoPi * (i + 1) / segments;
        Vec3 n0 = (onCircle(1, a0, 0) + Vec3{0, slope, 0}).normalized();
        Vec3 n1 = (onCircle(1, a1, 0) + Vec3{0, slope, 0}).normalized();
        Vec3 p0 = onCircle(radius, a0, 0), p1 = onCircle(radius, a1, 0);
        // The tip has no single normal, so each side uses the one halfway between its base
        // corners.
        addSmoothTriangle(m, p0, n0, p1, n1, tip, (n0 + n1).normalized(), n0 + n1);
        base.push_back(p0);
    }
    addFace(m, base, -Vec3::up());
    return m;
}

Mesh ring(float radius, float thickness, int segments, int sides) {
    segments = std::max(segments, kMinSegments);
    sides = std::max(sides, kMinSegments);
    Mesh m;
    float tube = thickness * 0.5f;
    // A point on the tube around the ring, and its normal.
    auto at = [&](int seg, int side, Vec3& normal) {
        float a = kTwoPi * seg / segments, b = kTwoPi * side / sides;
        Vec3 radial{std::cos(a), std::sin(a), 0};
        normal = radial * std::cos(b) + Vec3{0, 0, std::sin(b)};
        // radius reaches the middle of the tube: radius 2 and thickness 0.5 span 1.75 to 2.25 from
        // the centre.
        return radial * radius + normal * tube;
    };
    for (int s = 0; s < segments; ++s) {
        for (int k = 0; k < sides; ++k) {
            Vec3 na, nb, nc, nd;
            Vec3 a = at(s, k, na), b = at(s + 1, k, nb), c = at(s + 1, k + 1, nc),
                 d = at(s, k + 1, nd);
            Vec3 out = na + nb + nc + nd;
            addSmoothTriangle(m, a, na, b, nb, c, nc, out);
            addSmoothTriangle(m, a, na, c, nc, d, nd, out);
        }
    }
    return m;
}

Mesh plane(float width, float depth) {
    Mesh m;
    float hx = width * 0.5f, hz = depth * 0.5f;
    addFace(m, {{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}}, Vec3::up());
    return m;
}

Mesh grid(float width, float depth, int cellsX, int cellsZ, Color a, Color b) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    Mesh m;
    std::vector<Color> colors;
    float cw = width / cellsX, cd = depth / cellsZ;
    float x0 = -width * 0.5f, z0 = -depth * 0.5f;
    for (int i = 0; i < cellsX; ++i) {
        for (int k = 0; k < cellsZ; ++k) {
            float x = x0 + i * cw, z = z0 + k * cd;
            addFace(m, {{x, 0, z}, {x + cw, 0, z}, {x + cw, 0, z + cd}, {x, 0, z + cd}},
                    Vec3::up());
            // Only the vertices just added get this colour; resize leaves earlier ones alone.
            // Cells sharing a side differ, as i + k changes by one.
            colors.resize(m.positions.size(), (i + k) % 2 == 0 ? a : b);
        }
    }
    m.colors = std::move(colors);
    return m;
}

Mesh ramp(float width, float length, float height) {
    float h = length * 0.5f;
    // Points are given as z, then y.
    return extrude({{-h, 0}, {h, 0}, {h, height}}, width);
}

Mesh extrude(const std::vector<ProfilePoint>& profile, float width) {
    Mesh m;
    if (profile.size() < 3) return m;
    float hx = width * 0.5f;
    // The average of the corners lies inside a convex profile, so it can tell which side of an
    // edge is outside.
    Vec3 centre;
    for (ProfilePoint p : profile) centre += Vec3{0, p.y, p.z};
    centre = centre / float(profile.size());
    std::vector<Vec3> left, right;
    for (size_t i = 0; i < profile.size(); ++i) {
        ProfilePoint p = profile[i], q = profile[(i + 1) % profile.size()];
        left.push_back({-hx, p.y, p.z});
        right.push_back({hx, p.y, p.z});
        Vec3 edge{0, q.y - p.y, q.z - p.z};
        // A repeated point makes an edge with no direction to take a normal from. The point still
        // joins the end caps, where it adds only a triangle without area.
        if (edge.sqrMagnitude() < 1e-12f) continue;
        // The edge turned a quarter way round, which may point in or out depending on the
        // profile's direction. For a ramp of length 4 and height 2, the bottom edge gives (0, -1,
        // 0), already facing away from the centre; listed in reverse it gives (0, 1, 0) and is
        // flipped.
        Vec3 n = Vec3{0, -edge.z, edge.y}.normalized();
        Vec3 mid{0, (p.y + q.y) * 0.5f, (p.z + q.z) * 0.5f};
        if (dot(n, mid - centre) < 0.0f) n = -n;
        addFace(m, {{-hx, p.y, p.z}, {hx, p.y, p.z}, {hx, q.y, q.z}, {-hx, q.y, q.z}}, n);
    }
    addFace(m, left, -Vec3::right());
    addFace(m, right, Vec3::right());
    return m;
}

}  // namespace engine::shapes
