/*
 * Builds meshes for basic solids, flat surfaces, swept profiles and strips along a path. Most
 * builders work out corners and normals, then hand them to addFace for flat polygons or
 * addSmoothTriangle for curved sides; both turn the winding to suit a given direction, so callers
 * need not order corners. The plane, lathe and ribbon index shared vertices themselves and must
 * see to the winding on their own. Where texture coordinates are projected by mapUvsInMetres, that
 * comes last, because it reads the finished positions and normals.
 */
#include "engine/core/render/MeshShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace engine::shapes {

namespace {

constexpr float kTwoPi = 6.28318530717958f;
constexpr int kMinSegments = 3;

// The direction a polygon's corners turn about (Newell's method, safe with collinear corners).
Vec3 turnDirection(const std::vector<Vec3>& corners) {
    // The modulo closes the loop, which makes the sum independent of where the origin lies. Its
    // length is twice the polygon's area: a unit square in XY run anticlockwise gives (0, 0, 2).
    Vec3 n;
    for (size_t i = 0; i < corners.size(); ++i)
        n += cross(corners[i], corners[(i + 1) % corners.size()]);
    return n;
}

// Adds a flat convex polygon facing along normal, whichever way its corners run.
void addFace(Mesh& m, std::vector<Vec3> corners, Vec3 normal) {
    if (corners.size() < 3) return;
    // The corners were taken by value, so reversing them leaves the caller's list alone.
    if (dot(turnDirection(corners), normal) < 0.0f) std::reverse(corners.begin(), corners.end());
    auto first = static_cast<std::uint32_t>(m.positions.size());
    // The face gets vertices of its own; sharing them with a neighbouring face would force one
    // normal on both and blur the edge.
    for (Vec3 c : corners) m.addVertex(c, normal);
    // A fan from the first corner, which is why the polygon must be convex: five corners give (0,
    // 1, 2), (0, 2, 3) and (0, 3, 4).
    for (std::uint32_t i = 1; i + 1 < corners.size(); ++i)
        m.addTriangle(first, first + i, first + i + 1);
}

// Adds a triangle with its own corner normals, turned so that it faces along outward.
void addSmoothTriangle(Mesh& m, Vec3 a, Vec3 na, Vec3 b, Vec3 nb, Vec3 c, Vec3 nc, Vec3 outward) {
    // Only the sign matters, so outward need not have unit length. The normals must be swapped
    // along with their corners, or each would shade the wrong one.
    if (dot(cross(b - a, c - a), outward) < 0.0f) {
        std::swap(b, c);
        std::swap(nb, nc);
    }
    std::uint32_t ia = m.addVertex(a, na), ib = m.addVertex(b, nb), ic = m.addVertex(c, nc);
    m.addTriangle(ia, ib, ic);
}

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
            // Together u and v span the two axes other than the face's own: Y and Z for X, X and Z
            // for Y, X and Y for Z.
            Vec3 v = axis == 2 ? Vec3{0, h.y, 0} : Vec3{0, 0, h.z};
            // The normal is zero on the other two axes, so this picks one half extent: n (0, -1,
            // 0) with h (1, 2, 3) gives (0, -2, 0).
            Vec3 c{n.x * h.x, n.y * h.y, n.z * h.z};
            addFace(m, {c - u - v, c + u - v, c + u + v, c - u + v}, n);
        }
    }
    mapUvsInMetres(m);
    return m;
}

// The cylinder is centred on the origin with its axis along Y. Its sides have radial normals and
// the caps flat ones, so the rims need separate vertices to stay sharp.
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
        // The sum of the two edge normals points out through the middle of the segment, which is
        // all the winding test needs.
        Vec3 out = n0 + n1;
        addSmoothTriangle(m, p0b, n0, p1b, n1, p1t, n1, out);
        addSmoothTriangle(m, p0b, n0, p1t, n1, p0t, n0, out);
        // Only the segment's first corner goes into each cap; the next segment adds the other one,
        // and addFace closes the loop.
        topCap.push_back(p0t);
        bottomCap.push_back(p0b);
    }
    addFace(m, topCap, Vec3::up());
    addFace(m, bottomCap, -Vec3::up());
    return m;
}

// The cylinder's axis runs along Y, so a quarter turn about the forward axis lays it along X, as
// an axle; width is the cylinder's height.
Mesh wheel(float radius, float width, int segments) {
    return transformed(cylinder(radius, width, segments),
                       Placement{Vec3::zero(), Quat::angleAxis(90.0f, Vec3::forward())});
}

Mesh sphere(float radius, int segments, int rings) {
    segments = std::max(segments, kMinSegments);
    rings = std::max(rings, 2);
    Mesh m;
    // Points lie on the unit sphere, so each also serves as its own normal. Ring 0 is the top pole
    // and ring `rings` the bottom one.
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
            // At the bottom pole b and c coincide, and at the top pole a and d do, so the triangle
            // that would have no area is left out there. With 8 segments and 4 rings that leaves
            // 48 triangles, not 64.
            if (r + 1 < rings)
                addSmoothTriangle(m, a * radius, a, b * radius, b, c * radius, c, out);
            if (r > 0) addSmoothTriangle(m, a * radius, a, c * radius, c, d * radius, d, out);
        }
    }
    return m;
}

// The base lies at y = 0 and the tip at y = height, unlike the cylinder, which is centred.
Mesh cone(float radius, float height, int segments) {
    segments = std::max(segments, kMinSegments);
    Mesh m;
    Vec3 tip{0, height, 0};
    // A side normal rises by radius over height for each unit outwards. With radius 1 and height 2
    // the side runs (-1, 2) and the normal (1, 0.5), whose dot product is 0. The lower limit
    // avoids dividing by a zero height.
    float slope = radius / std::max(height, 1e-6f);
    std::vector<Vec3> base;
    for (int i = 0; i < segments; ++i) {
        float a0 = kTwoPi * i / segments, a1 = kTwoPi * (i + 1) / segments;
        Vec3 n0 = (onCircle(1, a0, 0) + Vec3{0, slope, 0}).normalized();
        Vec3 n1 = (onCircle(1, a1, 0) + Vec3{0, slope, 0}).normalized();
        Vec3 p0 = onCircle(radius, a0, 0), p1 = onCircle(radius, a1, 0);
        // The tip has no single normal, so each segment gives it the average of its two edges.
        addSmoothTriangle(m, p0, n0, p1, n1, tip, (n0 + n1).normalized(), n0 + n1);
        base.push_back(p0);
    }
    addFace(m, base, -Vec3::up());
    return m;
}

// The ring lies in the XY plane around Z. The radius reaches to the middle of the tube: radius 10
// with thickness 2 spans 9 to 11.
Mesh ring(float radius, float thickness, int segments, int sides) {
    segments = std::max(segments, kMinSegments);
    sides = std::max(sides, kMinSegments);
    Mesh m;
    float tube = thickness * 0.5f;
    // A point on the tube around the ring, and its normal.
    auto at = [&](int seg, int side, Vec3& normal) {
        float a = kTwoPi * seg / segments, b = kTwoPi * side / sides;
        Vec3 radial{std::cos(a), std::sin(a), 0};
        // radial and Z are perpendicular unit vectors, so this mix by cosine and sine already has
        // unit length.
        normal = radial * std::cos(b) + Vec3{0, 0, std::sin(b)};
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

Mesh plane(float width, float depth, int cellsX, int cellsZ) {
    cellsX = std::max(cellsX, 1);
    cellsZ = std::max(cellsZ, 1);
    Mesh m;
    float x0 = -width * 0.5f, z0 = -depth * 0.5f;
    for (int k = 0; k <= cellsZ; ++k)
        for (int i = 0; i <= cellsX; ++i)
            m.addVertex({x0 + width * i / cellsX, 0, z0 + depth * k / cellsZ}, Vec3::up());
    // Must match the order the vertices were added in, row by row along Z: with 4 cells across,
    // at(1, 2) is 2 * 5 + 1 = 11.
    auto at = [&](int i, int k) { return std::uint32_t(k * (cellsX + 1) + i); };
    // Seen from above, +X to the right and +Z ahead: corners anticlockwise face up.
    for (int k = 0; k < cellsZ; ++k)
        for (int i = 0; i < cellsX; ++i) {
            // Nothing corrects the winding here, so the corner order matters: the cross product of
            // +Z and +X is +Y, which faces up.
            m.addTriangle(at(i, k), at(i, k + 1), at(i + 1, k + 1));
            m.addTriangle(at(i, k), at(i + 1, k + 1), at(i + 1, k));
        }
    mapUvsInMetres(m);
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
            // Cells do not share vertices, since neighbours differ in colour and a shared corner
            // would blend the two.
            addFace(m, {{x, 0, z}, {x + cw, 0, z}, {x + cw, 0, z + cd}, {x, 0, z + cd}},
                    Vec3::up());
            // Growing the list fills only the new entries, the four corners just added, and
            // earlier cells keep their colour. Cell (0, 0) gets a, (0, 1) gets b.
            colors.resize(m.positions.size(), (i + k) % 2 == 0 ? a : b);
        }
    }
    m.colors = std::move(colors);
    mapUvsInMetres(m);
    return m;
}

Mesh ramp(float width, float length, float height) {
    float h = length * 0.5f;
    // The profile is a right triangle in (z, y): with length 4 and height 1 the slope climbs from
    // y = 0 at z = -2 to y = 1 at z = 2.
    return extrude({{-h, 0}, {h, 0}, {h, height}}, width);
}

// Sweeps a profile in the YZ plane across X, centred on x = 0. The profile must be convex, because
// the end caps are fans and wall normals are judged from the centre, but it may run either way
// round.
Mesh extrude(const std::vector<ProfilePoint>& profile, float width) {
    Mesh m;
    if (profile.size() < 3) return m;
    float hx = width * 0.5f;
    Vec3 centre;
    for (ProfilePoint p : profile) centre += Vec3{0, p.y, p.z};
    centre = centre / float(profile.size());
    std::vector<Vec3> left, right;
    for (size_t i = 0; i < profile.size(); ++i) {
        ProfilePoint p = profile[i], q = profile[(i + 1) % profile.size()];
        left.push_back({-hx, p.y, p.z});
        right.push_back({hx, p.y, p.z});
        Vec3 edge{0, q.y - p.y, q.z - p.z};
        // A repeated point makes an edge without length or direction, so it gets no wall; this
        // also allows a profile that ends on its first point.
        if (edge.sqrMagnitude() < 1e-12f) continue;
        Vec3 n = Vec3{0, -edge.z, edge.y}.normalized();
        Vec3 mid{0, (p.y + q.y) * 0.5f, (p.z + q.z) * 0.5f};
        // The perpendicular's side depends on which way the profile runs, so it is turned to point
        // away from the centre.
        if (dot(n, mid - centre) < 0.0f) n = -n;
        addFace(m, {{-hx, p.y, p.z}, {hx, p.y, p.z}, {hx, q.y, q.z}, {-hx, q.y, q.z}}, n);
    }
    addFace(m, left, -Vec3::right());
    addFace(m, right, Vec3::right());
    mapUvsInMetres(m);
    return m;
}

// Turns a profile of (x, r) points about the X axis. The ends are not capped; a profile closes
// itself by starting and ending at r = 0.
Mesh lathe(const std::vector<LathePoint>& profile, int segments) {
    segments = std::max(segments, kMinSegments);
    Mesh m;
    size_t n = profile.size();
    if (n < 2) return m;
    // Each segment's normal in the (x, r) plane: the outside is on the profile's left.
    auto segmentNormal = [&](size_t i) -> std::optional<ProfilePoint> {
        float dx = profile[i + 1].x - profile[i].x, dr = profile[i + 1].r - profile[i].r;
        float length = std::sqrt(dx * dx + dr * dr);
        if (length < 1e-6f) return std::nullopt;
        // A segment along +x at constant r gives (0, 1), straight away from the axis; one dropping
        // in r at constant x gives (1, 0), facing +x.
        return ProfilePoint{-dr / length, dx / length};  // (x, r) stored as (z, y)
    };
    // Rings, two per profile point (one for the segment before it, one for the one after), so
    // that a point given twice keeps a sharp edge; smooth points share one normal.
    struct Ring {
        float x, r, nx, nr;
    };
    std::vector<std::pair<Ring, Ring>> rings(n);
    for (size_t i = 0; i < n; ++i) {
        auto before = i > 0 ? segmentNormal(i - 1) : std::nullopt;
        auto after = i + 1 < n ? segmentNormal(i) : std::nullopt;
        // A point with a usable segment on one side only takes that normal for both rings. Of two
        // equal points in a row, the first thus keeps the normal before and the second the normal
        // after, which makes the sharp edge.
        ProfilePoint b = before.value_or(after.value_or(ProfilePoint{0, 1}));
        ProfilePoint a = after.value_or(b);
        // Adding the unit normals gives their bisector, brought to unit length in ring: (0, 1) and
        // (1, 0) become (0.71, 0.71).
        if (before && after) a = b = ProfilePoint{b.z + a.z, b.y + a.y};
        auto ring = [&](ProfilePoint nn) {
            float len = std::sqrt(nn.z * nn.z + nn.y * nn.y);
            // Opposite normals cancel out when the profile doubles back on itself, and dividing by
            // that length would fail.
            if (len < 1e-6f) len = 1.0f;
            return Ring{profile[i].x, profile[i].r, nn.z / len, nn.y / len};
        };
        rings[i] = {ring(b), ring(a)};
    }
    auto addRing = [&](const Ring& ring) {
        auto first = static_cast<std::uint32_t>(m.positions.size());
        for (int k = 0; k < segments; ++k) {
            float angle = kTwoPi * k / segments;
            float c = std::cos(angle), s = std::sin(angle);
            m.addVertex({ring.x, ring.r * c, ring.r * s}, Vec3{ring.nx, ring.nr * c, ring.nr * s});
        }
        return first;
    };
    for (size_t i = 0; i + 1 < n; ++i) {
        if (!segmentNormal(i)) continue;
        // This segment starts with the ring facing forward from point i and ends with the one
        // facing back from point i + 1.
        std::uint32_t a = addRing(rings[i].second), b = addRing(rings[i + 1].first);
        for (int k = 0; k < segments; ++k) {
            // The last column joins back to the first, so the seam needs no extra vertices.
            std::uint32_t k1 = (k + 1) % segments;
            for (auto [p, q, r] :
                 {std::array{a + k, b + k, b + k1}, std::array{a + k, b + k1, a + k1}}) {
                Vec3 face = cross(m.positions[q] - m.positions[p], m.positions[r] - m.positions[p]);
                // The vertex normals decide the winding. Where a ring has r = 0, one triangle of
                // each pair has no area and its order does not matter.
                if (dot(face, m.normals[p] + m.normals[q] + m.normals[r]) < 0.0f) std::swap(q, r);
                m.addTriangle(p, q, r);
            }
        }
    }
    return m;
}

Mesh ribbon(const std::vector<Vec3>& path, float width, bool closed, int across) {
    Mesh m;
    size_t n = path.size();
    if (n < 2) return m;
    across = std::max(across, 1);
    const auto columns = std::uint32_t(across + 1);
    float half = width * 0.5f, along = 0.0f;
    // A closed path visits its first point twice, so the last stretch has its own vertices and the
    // texture's length runs on instead of jumping back to 0.
    size_t corners = closed ? n + 1 : n;
    for (size_t i = 0; i < corners; ++i) {
        Vec3 p = path[i % n];
        Vec3 prev = path[(i + n - 1) % n], next = path[(i + 1) % n];
        // An open end has one neighbour only, so its heading comes from that single segment.
        if (!closed && i == 0) prev = p;
        if (!closed && i == n - 1) next = p;
        Vec3 heading = next - prev;
        // A level heading keeps the ribbon flat from side to side, even where the path climbs.
        heading.y = 0.0f;
        heading = heading.normalized();
        Vec3 side{heading.z, 0.0f, -heading.x};  // to the path's right
        if (i > 0) along += distance(p, path[(i - 1) % n]);
        for (std::uint32_t j = 0; j < columns; ++j) {
            float u = float(j) / float(across);
            // u runs from 0 on the left edge to 1 on the right: with width 4, u = 0.25 lies 1 left
            // of the path.
            m.addVertex(p + side * (u * width - half), Vec3::up());
            m.uvs.push_back({u, along});
        }
    }
    for (std::uint32_t i = 0; i + 1 < corners; ++i)
        for (std::uint32_t j = 0; j < std::uint32_t(across); ++j) {
            // With two columns, i = 1 and j = 0 give a = 2, b = 3, c = 5, d = 4: a and b on this
            // row, d and c on the next.
            std::uint32_t a = i * columns + j, b = a + 1, c = a + columns + 1, d = a + columns;
            for (auto [p, q, r] : {std::array{a, b, c}, std::array{a, c, d}}) {
                if (cross(m.positions[q] - m.positions[p], m.positions[r] - m.positions[p]).y <
                    0.0f)
                    std::swap(q, r);
                m.addTriangle(p, q, r);
            }
        }
    return m;
}

Mesh roundedPanel(float width, float height, float cornerRadius, int cornerSegments) {
    float hx = width * 0.5f, hy = height * 0.5f;
    // The corners can at most meet at the middle of the shorter side: a 4 by 2 panel asked for
    // radius 3 gets 1. Width and height must be above zero, also for the division further down.
    float radius = std::clamp(cornerRadius, 0.0f, std::min(hx, hy));
    cornerSegments = std::max(cornerSegments, 1);
    std::vector<Vec3> outline;
    // The centres run anticlockwise from (+x, +y), to match the quarter turn each corner's arc
    // starts from; another order would make the outline cross itself.
    const Vec3 centres[] = {{hx - radius, hy - radius, 0},
                            {-hx + radius, hy - radius, 0},
                            {-hx + radius, -hy + radius, 0},
                            {hx - radius, -hy + radius, 0}};
    for (int corner = 0; corner < 4; ++corner)
        for (int k = 0; k <= cornerSegments; ++k) {
            // Corner 1 halfway along is a quarter of 1.5 turns, or 135 degrees. The straight sides
            // come from joining one arc's end to the next one's start.
            float angle = kTwoPi * 0.25f * (corner + float(k) / cornerSegments);
            outline.push_back(centres[corner] + Vec3{std::cos(angle), std::sin(angle), 0} * radius);
        }
    Mesh m;
    addFace(m, outline, Vec3::forward());
    // (0, 0) is the corner at -x, +y, and v grows downwards: on a 4 by 2 panel the point (0, 0.5)
    // gets (0.5, 0.25).
    for (Vec3 p : m.positions) m.uvs.push_back({(p.x + hx) / width, (hy - p.y) / height});
    return m;
}

// Replaces whatever coordinates the mesh had, and needs one normal per position.
void mapUvsInMetres(Mesh& mesh) {
    mesh.uvs.resize(mesh.positions.size());
    for (size_t i = 0; i < mesh.positions.size(); ++i) {
        Vec3 p = mesh.positions[i], n = mesh.normals[i];
        float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        // The position is projected along the normal's largest axis, so the texture is stretched
        // least. Ties go to Y, then X. On upright faces v is -y: the point (1, 2, 3) on a face
        // along X gets (3, -2).
        if (ay >= ax && ay >= az)
            mesh.uvs[i] = {p.x, p.z};
        else if (ax >= az)
            mesh.uvs[i] = {p.z, -p.y};
        else
            mesh.uvs[i] = {p.x, -p.y};
    }
}

}  // namespace engine::shapes
