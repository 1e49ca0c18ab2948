#include "scenes/prefabs/CarBody.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"
#include "engine/core/SmoothCurve.h"
#include "engine/core/render/MeshShapes.h"
#include "scenes/prefabs/CarShapes.h"
#include "scenes/tuning/CarSetups.h"

using engine::Loft;
using engine::LoftSection;
using engine::Mesh;
using engine::SmoothCurve;
using engine::Vec3;
namespace shapes = engine::shapes;

namespace {

constexpr float kArchGap = 0.05f;   // between the tyre and the arch
constexpr float kEndRound = 0.14f;  // radius of the rounding where the sides meet the ends
// How finely the body's loft is cut: between its sections away from the arches, the sections
// across each arch and the points round each section. The far model, drawn where the car is a
// few dozen pixels long, keeps the outline with a fifth of the triangles.
struct BodyDetail {
    float step;
    int archSteps;
    int around;
};
constexpr BodyDetail kNearBody{0.09f, 16, 40}, kFarBody{0.27f, 8, 16};
constexpr int kNearGlassAround = 28, kFarGlassAround = 12;
constexpr float kBodyRoundness = 5.5f;
constexpr float kCabinRoundness = 5.0f;
constexpr float kSideLean = 0.965f;  // the body's top is this much narrower than its foot
constexpr float kBeltRise = 0.03f;   // the body's top line over the beltline along the cabin
constexpr float kRoofLift = 0.004f;  // the painted roof over the cabin's glass
constexpr float kTrimLift = 0.002f;
constexpr int kCabinSections = 28;
// Round the cabin: the roof's band, the corner pillars along the windscreen, the rear pillars.
constexpr float kRoofEdge = 0.115f;  // the roof spans s = 0.5 -/+ this
constexpr float kPillarOuter = 0.145f;
constexpr float kRearPillarOuter = 0.23f;

// How far the body's outline is drawn in at distance d from an end: a quarter circle.
float endRounding(float d) {
    if (d >= kEndRound) return 0.0f;
    float e = kEndRound - d;
    return kEndRound - std::sqrt(kEndRound * kEndRound - e * e);
}

// 1 over an arch's middle, falling smoothly to 0 at spread times its radius from it.
float archBump(const CarBody::Arch& arch, float z, float spread) {
    float t = std::fabs(z - arch.z) / (arch.radius * spread);
    return t >= 1.0f ? 0.0f : 0.5f + 0.5f * std::cos(t * engine::kPi);
}

std::vector<float> bodyStations(const CarShape& s, const std::array<CarBody::Arch, 2>& arches,
                                const BodyDetail& detail) {
    std::vector<float> z;
    for (float at = s.rear; at < s.front; at += detail.step) z.push_back(at);
    for (float d : {0.0f, 0.006f, 0.02f, 0.04f, 0.07f, 0.11f}) {
        z.push_back(s.rear + d);
        z.push_back(s.front - d);
    }
    for (const auto& a : arches) {
        for (int i = 0; i <= detail.archSteps; ++i)
            z.push_back(a.z - a.radius + 2.0f * a.radius * float(i) / float(detail.archSteps));
        // The arch's edges: a near-vertical step up from the sill into the arch.
        z.push_back(a.z - a.radius - 0.004f);
        z.push_back(a.z + a.radius + 0.004f);
    }
    std::sort(z.begin(), z.end());
    z.erase(std::unique(z.begin(), z.end(), [](float a, float b) { return b - a < 0.003f; }),
            z.end());
    return z;
}

// The body's top line in side view: the tail, the boot or engine cover, the beltline along
// the cabin, the bonnet falling to the nose.
SmoothCurve topLine(const CarShape& s) {
    float belt = s.beltline + kBeltRise;
    std::vector<SmoothCurve::Point> p{{s.rear, s.tailY}};
    if (s.rear + 0.3f < s.glass[0].z - 0.05f) p.push_back({s.rear + 0.3f, s.deckY});
    p.push_back({s.glass[0].z, belt});
    p.push_back({s.glass[1].z, belt});
    if (s.front - 0.3f > s.glass[1].z + 0.05f) p.push_back({s.front - 0.3f, s.noseY + 0.04f});
    p.push_back({s.front, s.noseY});
    return SmoothCurve(std::move(p));
}

// The underside: the bumpers' lower edges rise towards the ends.
SmoothCurve bottomLine(const CarShape& s) {
    return SmoothCurve({{s.rear, s.bottom + 0.16f},
                        {s.rear + 0.45f, s.bottom},
                        {s.front - 0.5f, s.bottom},
                        {s.front, s.bottom + 0.12f}});
}

// The body's half width along its length, as a fraction: the ends drawn in, seen from above.
SmoothCurve planLine(const CarShape& s) {
    return SmoothCurve({{s.rear, 0.88f},
                        {s.rear + 0.4f, 0.985f},
                        {0.5f * (s.rear + s.front), 1.0f},
                        {s.front - 0.5f, 0.985f},
                        {s.front, 0.86f}});
}

Loft makeBodyLoft(const CarShape& s, const std::array<CarBody::Arch, 2>& arches,
                  const BodyDetail& detail) {
    SmoothCurve top = topLine(s), bottom = bottomLine(s), plan = planLine(s);
    std::vector<LoftSection> sections;
    for (float z : bodyStations(s, arches, detail)) {
        float round = endRounding(std::min(z - s.rear, s.front - z));
        float yTop = top.at(z) - round * 0.6f;
        // The curve may dip a little under the sills where it turns up into the bumpers.
        float yBottom = std::max(bottom.at(z), s.bottom) + round * 0.5f;
        float halfWidth = s.width * 0.5f * plan.at(z) - round * 0.5f;
        for (const auto& a : arches) {
            float dz = z - a.z;
            if (std::fabs(dz) <= a.radius)
                yBottom = std::max(yBottom, a.y + std::sqrt(a.radius * a.radius - dz * dz));
            // Fenders rise over the arch where the bonnet is low, and stand out of the side.
            float fender = a.y + a.radius + 0.05f;
            yTop += std::max(0.0f, fender - yTop) * archBump(a, z, 1.15f);
            halfWidth += s.archFlare * archBump(a, z, 1.3f);
        }
        sections.push_back({z, yBottom, yTop, halfWidth, halfWidth * kSideLean, kBodyRoundness});
    }
    return Loft(std::move(sections));
}

// The cabin in side view: up the windscreen, along the roof, down the rear window. Its
// sections are mirrored below the beltline, so that they are widest there and their lower
// halves stay hidden inside the body.
Loft makeCabinLoft(const CarShape& s) {
    const float roof = s.roof - kRoofLift;
    const float rearFoot = s.glass[0].z, frontFoot = s.glass[1].z;
    const float roofFront = s.glass[2].z, roofRear = s.glass[3].z;
    SmoothCurve top({{rearFoot, s.beltline},
                     {roofRear, roof - 0.01f},
                     {0.5f * (roofRear + roofFront), roof},
                     {roofFront, roof - 0.01f},
                     {frontFoot, s.beltline}});
    const float foot = s.glassWidth * 0.5f, head = foot - s.tumblehome;
    std::vector<LoftSection> sections;
    for (int i = 0; i <= kCabinSections; ++i) {
        float z = rearFoot + (frontFoot - rearFoot) * float(i) / kCabinSections;
        // Never over the roof, where the curve would bulge between its points.
        float h = std::max(std::min(top.at(z), roof) - s.beltline, 0.0f);
        // Widest at the beltline: the middle of the section runs half way from foot to head.
        sections.push_back(
            {z, s.beltline - h, s.beltline + h, 2.0f * foot - head, head, kCabinRoundness});
    }
    return Loft(std::move(sections));
}

// Both sides' s range for the right side's [s0, s1].
std::array<std::pair<float, float>, 2> bothSides(float s0, float s1) {
    return {{{s0, s1}, {1.0f - s1, 1.0f - s0}}};
}

// An arch's liner: the upper half of a tube across the car, seen from inside.
Mesh archLiner(const CarBody::Arch& a, float halfWidth) {
    constexpr int kSteps = 12;
    Mesh m;
    float r = a.radius - 0.01f;
    for (int i = 0; i <= kSteps; ++i) {
        float angle = engine::kPi * float(i) / kSteps;
        Vec3 out{0, std::sin(angle), std::cos(angle)};
        for (float x : {-halfWidth, halfWidth})
            m.addVertex({x, a.y + out.y * r, a.z + out.z * r}, -out);
    }
    for (std::uint32_t i = 0; i < kSteps; ++i) {
        std::uint32_t a0 = 2 * i, b0 = a0 + 1, a1 = a0 + 2, b1 = a0 + 3;
        for (auto [p, q, t] : {std::array{a0, b0, b1}, std::array{a0, b1, a1}}) {
            Vec3 face = cross(m.positions[q] - m.positions[p], m.positions[t] - m.positions[p]);
            if (dot(face, m.normals[p]) < 0.0f) std::swap(q, t);
            m.addTriangle(p, q, t);
        }
    }
    return m;
}

}  // namespace

CarBody::CarBody(const CarShape& shape, const CarSetup& setup)
    : shape_(shape),
      arches_{{{setup.wheels.frontAxle, setup.wheels.radius, setup.wheels.radius + kArchGap},
               {setup.wheels.rearAxle, setup.wheels.radius, setup.wheels.radius + kArchGap}}},
      body_(makeBodyLoft(shape, arches_, kNearBody)),
      farBody_(makeBodyLoft(shape, arches_, kFarBody)),
      cabin_(makeCabinLoft(shape)) {}

CarBody::Face CarBody::face(float z, float facing) const {
    LoftSection c = body_.sectionAt(z);
    return {z, c.bottom, c.top, 0.5f * (c.halfWidthLow + c.halfWidthHigh), facing};
}

std::vector<float> CarBody::doorLines() const {
    float from = arches_[0].z - arches_[0].radius - 0.06f;
    float to = std::min(arches_[1].z + arches_[1].radius + 0.08f, shape_.glass[0].z + 0.1f);
    if (shape_.doors < 2) return {from, to};
    return {from, 0.5f * (from + to) + 0.05f, to};
}

Mesh CarBody::bodyMesh() const {
    return shapes::loft(body_, kNearBody.around);
}

Mesh CarBody::farBodyMesh() const {
    return shapes::loft(farBody_, kFarBody.around);
}

Mesh CarBody::roofMesh() const {
    const float rearFoot = shape_.glass[0].z, frontFoot = shape_.glass[1].z;
    const float roofFront = shape_.glass[2].z, roofRear = shape_.glass[3].z;
    std::vector<Mesh> pieces;
    pieces.push_back(shapes::patch(
        cabin_, {0.5f - kRoofEdge, 0.5f + kRoofEdge, roofRear, roofFront, kRoofLift, 10, 10}));
    for (auto [s0, s1] : bothSides(0.5f - kPillarOuter, 0.5f - kRoofEdge + 0.01f)) {
        // Along the windscreen's edges, and the wide pillars behind the side windows.
        pieces.push_back(shapes::patch(cabin_, {s0, s1, frontFoot, roofFront, kRoofLift, 2, 10}));
    }
    for (auto [s0, s1] : bothSides(0.5f - kRearPillarOuter, 0.5f - kRoofEdge + 0.01f)) {
        float from = rearFoot + 0.25f * (roofRear - rearFoot);
        pieces.push_back(shapes::patch(cabin_, {s0, s1, from, roofRear, kRoofLift, 4, 8}));
    }
    if (shape_.doors >= 2) {
        float z = doorLines()[1] + 0.02f;
        for (auto [s0, s1] : bothSides(0.25f, 0.5f - kRoofEdge + 0.01f))
            pieces.push_back(
                shapes::patch(cabin_, {s0, s1, z - 0.05f, z + 0.05f, kRoofLift, 6, 1}));
    }
    return engine::merge(pieces);
}

Mesh CarBody::glassMesh() const {
    return glassMesh(kNearGlassAround);
}

Mesh CarBody::farGlassMesh() const {
    return glassMesh(kFarGlassAround);
}

Mesh CarBody::glassMesh(int around) const {
    Mesh glass = shapes::loft(cabin_, around);
    // Dark where the glass shows the cabin, lighter towards the top, as the sky lights it.
    const engine::Color low{0.05f, 0.07f, 0.09f, 1}, high{0.36f, 0.42f, 0.5f, 1};
    glass.colors.reserve(glass.positions.size());
    for (Vec3 p : glass.positions) {
        float t = engine::clamp01((p.y - shape_.beltline) / (shape_.roof - shape_.beltline));
        glass.colors.push_back(engine::lerp(low, high, t * std::sqrt(t)));
    }
    return glass;
}

Mesh CarBody::sidePatch(float z0, float z1, float y0, float y1, float side, float lift,
                        bool fromTop) const {
    auto s = [&](float y, float z) {
        float height = fromTop ? body_.sectionAt(z).top - y : y;
        return body_.sAtHeight(height, z, side);
    };
    float a0 = s(y0, z0), b0 = s(y1, z0), a1 = s(y0, z1), b1 = s(y1, z1);
    if (a0 > b0) std::swap(a0, b0), std::swap(a1, b1);
    int along = std::max(1, int(std::ceil(std::fabs(z1 - z0) / 0.05f)));
    return shapes::patch(body_, {a0, b0, z0, z1, lift, 3, along, a1, b1});
}

Mesh CarBody::facePanel(const Face& face, float x, float y, float width, float height, float corner,
                        float lift) {
    Mesh panel = shapes::roundedPanel(width, height, corner);
    // The panel faces +Z; a rear face turns it round.
    engine::Quat turn =
        face.facing > 0 ? engine::Quat::identity() : engine::Quat::angleAxis(180.0f, Vec3::up());
    return engine::transformed(panel, {{x, y, face.z + face.facing * lift}, turn});
}

Mesh CarBody::trimMesh() const {
    std::vector<Mesh> pieces;
    const float belt = shape_.beltline;
    const std::vector<float> doors = doorLines();
    for (float side : {-1.0f, 1.0f}) {
        for (float z : doors)
            pieces.push_back(
                sidePatch(z - 0.006f, z + 0.006f, shape_.bottom + 0.11f, belt, side, kTrimLift));
        // A handle towards the back of each door.
        for (size_t i = 1; i < doors.size(); ++i)
            pieces.push_back(sidePatch(doors[i] - 0.24f, doors[i] - 0.1f, belt - 0.12f,
                                       belt - 0.095f, side, kTrimLift));
        // Sills between the arches, lips under the bumpers.
        float sillFrom = arches_[1].z + arches_[1].radius,
              sillTo = arches_[0].z - arches_[0].radius;
        pieces.push_back(sidePatch(sillFrom + 0.01f, sillTo - 0.01f, shape_.bottom + 0.012f,
                                   shape_.bottom + 0.09f, side, kTrimLift));
        float lipFrom = arches_[0].z + arches_[0].radius + 0.02f;
        LoftSection nose = body_.sectionAt(shape_.front - 0.02f);
        pieces.push_back(sidePatch(lipFrom, shape_.front - 0.02f, nose.bottom + 0.005f,
                                   nose.bottom + 0.07f, side, kTrimLift));
        float tailTo = arches_[1].z - arches_[1].radius - 0.02f;
        LoftSection tail = body_.sectionAt(shape_.rear + 0.02f);
        pieces.push_back(sidePatch(shape_.rear + 0.02f, tailTo, tail.bottom + 0.005f,
                                   tail.bottom + 0.08f, side, kTrimLift));
    }
    // The front: a grille under the nose and a wide intake low down; the rear: a diffuser.
    Face front = frontFace(), rear = rearFace();
    float frontHeight = front.top - front.bottom;
    pieces.push_back(facePanel(front, 0, front.top - frontHeight * 0.42f, front.halfWidth * 0.8f,
                               frontHeight * 0.22f, 0.04f, kTrimLift));
    pieces.push_back(facePanel(front, 0, front.bottom + frontHeight * 0.17f,
                               front.halfWidth * 1.45f, frontHeight * 0.2f, 0.05f, kTrimLift));
    float rearHeight = rear.top - rear.bottom;
    pieces.push_back(facePanel(rear, 0, rear.bottom + rearHeight * 0.14f, rear.halfWidth * 1.5f,
                               rearHeight * 0.2f, 0.05f, kTrimLift));
    for (const Arch& a : arches_) pieces.push_back(archLiner(a, shape_.width * 0.5f * 0.92f));
    return engine::merge(pieces);
}
