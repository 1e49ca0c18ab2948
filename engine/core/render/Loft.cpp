/*
 * Models a body as cross-sections strung along z and turns it into meshes. A surface point is
 * given by s, which runs once round the section from 0 to 1, and by z; sectionAt blends the
 * neighbouring sections and onSection places the point on the result. Normals come from small
 * steps over that same surface. shapes::loft joins the sections' rings into a capped body, and
 * shapes::patch meshes a piece of the surface, raised by its lift. Both leave the winding of
 * triangles to addOutward, which needs the vertex normals in place first.
 */
#include "engine/core/render/Loft.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTwoPi = 6.28318530717958f;
constexpr float kHalfPi = 1.57079632679490f;
constexpr float kSlopeStep = 1e-3f;  // of s and of metres along, for the normals
// Halving the starting interval of 0.5 this often leaves about 5e-10, finer than a float resolves
// near the middle of the range.
constexpr int kBisections = 30;
// Compared with squared lengths, so it stands for a length of 1e-5.
constexpr float kTiny = 1e-10f;

// std::pow gives NaN for a negative base with a fractional exponent, so the sign is taken off and
// put back.
float signedPower(float v, float exponent) {
    return std::copysign(std::pow(std::fabs(v), exponent), v);
}

// Lets callers step over the seam: -0.001 becomes 0.999 and 1 becomes 0.
float wrap01(float s) {
    return s - std::floor(s);
}

LoftSection blend(const LoftSection& a, const LoftSection& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    return {mix(a.z, b.z),
            mix(a.bottom, b.bottom),
            mix(a.top, b.top),
            mix(a.halfWidthLow, b.halfWidthLow),
            mix(a.halfWidthHigh, b.halfWidthHigh),
            mix(a.roundness, b.roundness)};
}

// s = 0 is the bottom, 0.25 the +x side, 0.5 the top and 0.75 the -x side. A roundness of 2 gives
// an ellipse, 1 a diamond, and larger values approach a box. The half width slides from low to
// high with height: 1.0 below and 0.6 above give 0.8 at s = 0.25.
Vec3 onSection(const LoftSection& c, float s) {
    float angle = kTwoPi * wrap01(s) - kHalfPi;
    float cosA = std::cos(angle), sinA = std::sin(angle);
    float exponent = 2.0f / std::max(c.roundness, 1.0f);
    float halfWidth = c.halfWidthLow + (c.halfWidthHigh - c.halfWidthLow) * (sinA + 1.0f) * 0.5f;
    float middle = (c.bottom + c.top) * 0.5f, halfHeight = (c.top - c.bottom) * 0.5f;
    return {halfWidth * signedPower(cosA, exponent),
            middle + halfHeight * signedPower(sinA, exponent), c.z};
}

// Adds a triangle, its corners turned so that it faces the way its corners' normals point.
void addOutward(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    Vec3 face = cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]);
    Vec3 normals = m.normals[a] + m.normals[b] + m.normals[c];
    if (dot(face, normals) < 0.0f) std::swap(b, c);
    m.addTriangle(a, b, c);
}

// Two triangles over the quad a-b-c-d (corners in order round it).
void addQuad(Mesh& m, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    // Both triangles share the diagonal b-d, so the corners must come in order round the quad.
    addOutward(m, a, b, d);
    addOutward(m, b, c, d);
}

void addCap(Mesh& m, const Loft& body, const LoftSection& end, int around, float facing) {
    // An end that has shrunk to a line or a point leaves no opening to close.
    if (end.top - end.bottom < 1e-4f || end.halfWidthLow + end.halfWidthHigh < 1e-4f) return;
    Vec3 normal{0, 0, facing};
    auto centre = m.addVertex({0, (end.bottom + end.top) * 0.5f, end.z}, normal);
    auto first = static_cast<std::uint32_t>(m.positions.size());
    // The rim gets vertices of its own, since the body's ring has normals pointing sideways and
    // sharing it would shade the edge as if rounded.
    for (int j = 0; j < around; ++j) m.addVertex(body.point(float(j) / around, end.z), normal);
    for (int j = 0; j < around; ++j) addOutward(m, centre, first + j, first + (j + 1) % around);
}

}  // namespace

Loft::Loft(std::vector<LoftSection> sections) : sections_(std::move(sections)) {
    // Stable, so sections given at the same z keep their order and can form a step.
    std::stable_sort(sections_.begin(), sections_.end(),
                     [](const LoftSection& a, const LoftSection& b) { return a.z < b.z; });
    if (sections_.empty()) sections_.push_back({});
    // With at least two sections, there is a pair of rings to join.
    if (sections_.size() == 1) sections_.push_back(sections_.front());
}

LoftSection Loft::sectionAt(float z) const {
    // Beyond the ends the end section is returned with its own z, so points asked for out there
    // land on the end.
    if (z <= rear()) return sections_.front();
    if (z >= front()) return sections_.back();
    // Finds the first section past z. Where two share that z, the later one becomes a.
    auto next = std::upper_bound(sections_.begin(), sections_.end(), z,
                                 [](float v, const LoftSection& c) { return v < c.z; });
    const LoftSection& b = *next;
    const LoftSection& a = *(next - 1);
    float span = b.z - a.z;
    LoftSection c = blend(a, b, span > 0.0f ? (z - a.z) / span : 0.0f);
    c.z = z;
    return c;
}

Vec3 Loft::point(float s, float z) const {
    return onSection(sectionAt(z), s);
}

Vec3 Loft::normal(float s, float z) const {
    // Kept within the body, so at an end the slope is taken from one side only.
    float zBack = std::max(z - kSlopeStep, rear()), zAhead = std::min(z + kSlopeStep, front());
    Vec3 round = point(s + kSlopeStep, z) - point(s - kSlopeStep, z);
    Vec3 along = point(s, zAhead) - point(s, zBack);
    // The order of the factors makes it point outwards: on the +x side, up cross forward is +x.
    Vec3 n = cross(round, along);
    if (n.sqrMagnitude() > kTiny) return n.normalized();
    // A section shrunk to a line or a point: outwards from its middle, or off the end.
    LoftSection c = sectionAt(z);
    Vec3 fromMiddle = point(s, z) - Vec3{0, (c.bottom + c.top) * 0.5f, z};
    if (fromMiddle.sqrMagnitude() > kTiny) return fromMiddle.normalized();
    return {0, 0, z >= front() ? 1.0f : -1.0f};
}

// Bisects for the height, relying on y rising from s = 0 to 0.5. Heights outside the section
// settle at its bottom or top. The other side mirrors the result: 0.25 becomes 0.75.
float Loft::sAtHeight(float y, float z, float side) const {
    float lo = 0.0f, hi = 0.5f;  // up the right side
    for (int i = 0; i < kBisections; ++i) {
        float mid = (lo + hi) * 0.5f;
        (point(mid, z).y < y ? lo : hi) = mid;
    }
    float s = (lo + hi) * 0.5f;
    return side < 0.0f ? 1.0f - s : s;
}

namespace shapes {

Mesh loft(const Loft& body, int around) {
    around = std::max(around, 4);
    Mesh m;
    const auto& sections = body.sections();
    for (const LoftSection& c : sections)
        for (int j = 0; j < around; ++j) {
            float s = float(j) / around;
            // The position comes from the section itself, because at a step between the ends
            // point() would give the later section for both rings.
            m.addVertex(onSection(c, s), body.normal(s, c.z));
        }
    for (size_t i = 0; i + 1 < sections.size(); ++i) {
        auto ring = static_cast<std::uint32_t>(i * around);
        for (int j = 0; j < around; ++j) {
            // Wraps the last column back to the ring's first vertex. With 8 around, the last quad
            // of the first ring is 7, 0, 8, 15.
            std::uint32_t k = (j + 1) % around;
            addQuad(m, ring + j, ring + k, ring + around + k, ring + around + j);
        }
    }
    addCap(m, body, sections.front(), around, -1.0f);
    addCap(m, body, sections.back(), around, 1.0f);
    return m;
}

Mesh patch(const Loft& body, const LoftPatch& piece) {
    Mesh m;
    int rows = std::max(piece.stepsAlong, 1), columns = std::max(piece.stepsRound, 1);
    // A negative value means the edge keeps the same s along the whole piece.
    float s0At1 = piece.s0At1 < 0.0f ? piece.s0 : piece.s0At1;
    float s1At1 = piece.s1At1 < 0.0f ? piece.s1 : piece.s1At1;
    // A piece that runs past s = 1 goes on round from 0.
    auto unwrap = [](float from, float to) { return to < from ? to + 1.0f : to; };
    for (int i = 0; i <= rows; ++i) {
        float t = float(i) / rows;
        float z = piece.z0 + (piece.z1 - piece.z0) * t;
        float from = piece.s0 + (s0At1 - piece.s0) * t;
        // Unwrapped before blending, so s from 0.9 to 0.1 runs to 1.1 and covers 0.2 rather than
        // going back through 0.8.
        float to =
            unwrap(piece.s0, piece.s1) + (unwrap(s0At1, s1At1) - unwrap(piece.s0, piece.s1)) * t;
        for (int j = 0; j <= columns; ++j) {
            float u = float(j) / columns;
            float s = from + (to - from) * u;
            Vec3 n = body.normal(s, z);
            m.addVertex(body.point(s, z) + n * piece.lift, n);
            m.uvs.push_back({u, t});
        }
    }
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            // Rows hold columns + 1 vertices and do not close on themselves. With 4 columns, the
            // second row's first quad is 5, 6, 11, 10.
            auto a = static_cast<std::uint32_t>(i * (columns + 1) + j);
            addQuad(m, a, a + 1, a + columns + 2, a + columns + 1);
        }
    return m;
}

}  // namespace shapes
}  // namespace engine
