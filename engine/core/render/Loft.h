#pragma once

#include <vector>

#include "engine/core/render/Mesh.h"

namespace engine {

// A cross-section of a lofted body: a rounded box in the XY plane at z, shaped as a
// superellipse. Its top may be narrower than its bottom, as a car's glasshouse leans in.
struct LoftSection {
    float z = 0.0f;
    float bottom = 0.0f, top = 1.0f;                  // y of the lowest and highest points
    float halfWidthLow = 0.5f, halfWidthHigh = 0.5f;  // half widths towards bottom and top
    float roundness = 4.0f;  // 2 an ellipse; the higher, the squarer its corners
};

// A smooth body through cross-sections laid along +Z (car bodies, their cabins). A place on
// its surface is given by s, once round a section (0 the bottom's middle, 0.25 the right
// side, 0.5 the top, 0.75 the left side), and by z, which the sections' values follow from
// one section to the next.
class Loft {
  public:
    // The sections in order of z, at least two; they are sorted if they are not.
    explicit Loft(std::vector<LoftSection> sections);

    float front() const { return sections_.back().z; }
    float rear() const { return sections_.front().z; }
    const std::vector<LoftSection>& sections() const { return sections_; }
    LoftSection sectionAt(float z) const;

    Vec3 point(float s, float z) const;
    // The surface's outward normal, from its slopes round and along.
    Vec3 normal(float s, float z) const;
    // Where the right side (left if side < 0) reaches height y at z, as an s.
    float sAtHeight(float y, float z, float side = 1.0f) const;

  private:
    std::vector<LoftSection> sections_;
};

namespace shapes {

// The loft's surface with smooth normals, around points per section, closed at both ends by
// flat caps.
Mesh loft(const Loft& body, int around = 32);

// A piece of the loft's surface, from s0 to s1 round and from z0 to z1 along, lifted off
// it by `lift` along its normal, smooth: a lamp lens, a door line, a window pillar. s1 may be
// below s0, for a piece across the bottom. The s range may differ at z1 (s0At1, s1At1), for
// pieces that are not square, as a swept-back head lamp.
struct LoftPatch {
    float s0, s1, z0, z1;
    float lift = 0.003f;
    int stepsRound = 4, stepsAlong = 4;
    float s0At1 = -1.0f, s1At1 = -1.0f;  // below 0: the same as at z0
};
Mesh patch(const Loft& body, const LoftPatch& piece);

}  // namespace shapes
}  // namespace engine
