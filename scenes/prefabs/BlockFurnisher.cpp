/*
 * Turns block-local measurements, counted from one corner at pavement level, into the geometry of
 * a city block. The variant's mirroring is applied in world, corners and worldFaces, so a plan is
 * written once and comes out flipped as needed. Meshes gather in the scenery and windows builders,
 * collision boxes in solids as a centre and a full size, and hiding places in places. slab lays
 * the kerb, pavement and ground collider; the other methods set things on top of it.
 */
#include "scenes/prefabs/BlockFurnisher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/render/MeshShapes.h"

using engine::Color;
using engine::Vec3;
namespace shapes = engine::shapes;

namespace {

constexpr float kKerb = citylayout::kKerbHeight;
constexpr float kPavementCell = 8.0f;  // fine enough for street lamps lighting it by vertex
constexpr float kAreaCell = 12.0f;
// Wall kept bare at both ends of a side, beside the glass.
constexpr float kWindowMargin = 0.5f;
// Wall kept bare above the topmost glass.
constexpr float kParapet = 0.3f;
// Glass stands this far out of its wall, enough for the depth buffer to tell them apart.
constexpr float kGlassOut = 0.05f;

constexpr Color kGlass{0.14f, 0.19f, 0.26f, 1.0f};
constexpr Color kBark{0.36f, 0.26f, 0.18f, 1.0f};
constexpr Color kLeaves{0.2f, 0.42f, 0.18f, 1.0f};
constexpr Color kLeavesDark{0.16f, 0.34f, 0.15f, 1.0f};
constexpr Color kCarGlass{0.1f, 0.12f, 0.15f, 1.0f};

constexpr float kTrunkHeight = 3.2f;
constexpr float kCanopyRadius = 2.3f;
constexpr Vec3 kCarBody{1.8f, 0.8f, 4.3f};
constexpr Vec3 kCarCabin{1.6f, 0.55f, 2.3f};
constexpr float kCarClearance = 0.3f;
constexpr Vec3 kContainer{6.1f, 2.6f, 2.45f};

// Splits [a, b] into equal cells no longer than cell.
int cellsOf(float a, float b, float cell) {
    // 20 m in cells of 8 m gives ceil(2.5) = 3 cells of about 6.7 m. The minimum of 1 keeps an
    // empty span from asking for a grid of no cells.
    return std::max(1, static_cast<int>(std::ceil((b - a) / cell)));
}

// A level rectangle in cells, so lamps light it by vertex.
void tiledFloor(MeshBuilder& m, Vec3 lo, Vec3 hi, float y, float cell, Color colour) {
    m.grid(lo.x, lo.z, hi.x, hi.z, y, cellsOf(lo.x, hi.x, cell), cellsOf(lo.z, hi.z, cell), colour);
}

}  // namespace

// Bit 0 of the variant mirrors x and bit 1 mirrors z, so variant 2 flips z only and variant 3
// flips both. pick hashes the whole number.
BlockFurnisher::BlockFurnisher(BlockBuild& out, Vec3 corner, std::uint32_t variant,
                               BlockShape shape)
    : out_(out),
      corner_(corner),
      variant_(variant),
      shape_(shape),
      mirrorX_((variant & 1u) != 0),
      mirrorZ_((variant & 2u) != 0) {}

// A repeatable choice from 0 to n - 1: the same variant and salt give the same answer, so a block
// looks alike each time it is built. Different salts separate the choices within one block. The
// unsigned products wrap by design, and n must be at least 1.
int BlockFurnisher::pick(int n, std::uint32_t salt) const {
    std::uint32_t h = (variant_ ^ (salt * 0x9e3779b9u)) * 0x85ebca6bu;
    h ^= h >> 16;
    return static_cast<int>(h % static_cast<std::uint32_t>(n));
}

// In a block 60 m wide, local x = 10 lands 10 m from the corner, or 50 m when mirrored. A y of 0
// means the top of the kerb.
Vec3 BlockFurnisher::world(float x, float y, float z) const {
    return corner_ +
           Vec3{mirrorX_ ? shape_.width - x : x, kKerb + y, mirrorZ_ ? shape_.depth - z : z};
}

// Mirroring reverses the order of the ends: x from 5 to 15 in a 60 m block becomes 55 to 45.
// Sorting again gives the callers a true low and high corner, both at pavement level.
void BlockFurnisher::corners(float x0, float z0, float x1, float z1, Vec3& lo, Vec3& hi) const {
    const Vec3 a = world(x0, 0.0f, z0), b = world(x1, 0.0f, z1);
    lo = {std::min(a.x, b.x), a.y, std::min(a.z, b.z)};
    hi = {std::max(a.x, b.x), a.y, std::max(a.z, b.z)};
}

// Faces are named in the unmirrored plan. A facade on the east side must move to the west side
// when x is mirrored, or the windows would look the wrong way.
std::uint8_t BlockFurnisher::worldFaces(std::uint8_t faces) const {
    auto swap = [](std::uint8_t f, std::uint8_t a, std::uint8_t b) -> std::uint8_t {
        // Both bits are read before either is cleared, so a set holding both faces keeps both.
        const bool hasA = (f & a) != 0, hasB = (f & b) != 0;
        f = static_cast<std::uint8_t>(f & ~(a | b));
        return static_cast<std::uint8_t>(f | (hasA ? b : 0) | (hasB ? a : 0));
    };
    if (mirrorX_) faces = swap(faces, kEastFace, kWestFace);
    if (mirrorZ_) faces = swap(faces, kNorthFace, kSouthFace);
    return faces;
}

// Kerb walls and floors use heights counted from 0, so the block's corner is expected at y = 0.
void BlockFurnisher::slab() {
    const Vec3 lo = corner_, hi = corner_ + Vec3{shape_.width, kKerb, shape_.depth};
    const float pave = shape_.pavement;
    MeshBuilder& m = out_.scenery;
    m.wall(lo.x, lo.z, hi.x, lo.z, 0.0f, kKerb, kKerbSide);
    m.wall(hi.x, lo.z, hi.x, hi.z, 0.0f, kKerb, kKerbSide);
    m.wall(hi.x, hi.z, lo.x, hi.z, 0.0f, kKerb, kKerbSide);
    m.wall(lo.x, hi.z, lo.x, lo.z, 0.0f, kKerb, kKerbSide);
    // The pavement ring: south and north strips full width, west and east between them.
    tiledFloor(m, lo, {hi.x, 0, lo.z + pave}, kKerb, kPavementCell, kPavement);
    tiledFloor(m, {lo.x, 0, hi.z - pave}, hi, kKerb, kPavementCell, kPavement);
    tiledFloor(m, {lo.x, 0, lo.z + pave}, {lo.x + pave, 0, hi.z - pave}, kKerb, kPavementCell,
               kPavement);
    tiledFloor(m, {hi.x - pave, 0, lo.z + pave}, {hi.x, 0, hi.z - pave}, kKerb, kPavementCell,
               kPavement);
    // The solid covers the whole block, though only the pavement ring gets a floor here; the
    // ground inside the ring is drawn by area.
    out_.solids.push_back({(lo + hi) * 0.5f, hi - lo});
}

// Draws only, with no solid. A small lift keeps one floor apart from another it overlaps.
void BlockFurnisher::area(float x0, float z0, float x1, float z1, Color colour, float lift) {
    Vec3 lo, hi;
    corners(x0, z0, x1, z1, lo, hi);
    tiledFloor(out_.scenery, lo, hi, kKerb + lift, kAreaCell, colour);
}

void BlockFurnisher::box(float x0, float z0, float x1, float z1, float height, Color sides,
                         Color top, bool solid) {
    Vec3 lo, hi;
    corners(x0, z0, x1, z1, lo, hi);
    hi.y = lo.y + height;
    out_.scenery.box(lo, hi, sides, top);
    if (solid) out_.solids.push_back({(lo + hi) * 0.5f, hi - lo});
}

// Height is measured upwards from the from level: from 9 and height 6 put the roof 15 m above the
// pavement. Only a from of exactly 0 adds a solid.
void BlockFurnisher::building(float x0, float z0, float x1, float z1, float height,
                              const Facade& facade, Color wall, Color roof, std::uint8_t faces,
                              float from) {
    Vec3 lo, hi;
    corners(x0, z0, x1, z1, lo, hi);
    const float bottom = lo.y + from, top = lo.y + from + height;
    // What the car can run into is the building's lowest storey.
    walls(lo, hi, bottom, top, facade, wall, faces, from == 0.0f);
    out_.scenery.floor(lo.x, lo.z, hi.x, hi.z, top, roof);
}

void BlockFurnisher::gabledBuilding(float x0, float z0, float x1, float z1, float eaves, float rise,
                                    const Facade& facade, Color wall, Color roof, Ridge ridge,
                                    std::uint8_t faces) {
    Vec3 lo, hi;
    corners(x0, z0, x1, z1, lo, hi);
    walls(lo, hi, lo.y, lo.y + eaves, facade, wall, faces, true);
    // Takes the local coordinates, not lo and hi, because pitchedRoof maps them itself and would
    // otherwise mirror them twice. The roof adds no solid, so the collider ends at the eaves.
    pitchedRoof(x0, z0, x1, z1, eaves, rise, roof, ridge);
}

void BlockFurnisher::walls(Vec3 lo, Vec3 hi, float bottom, float top, const Facade& facade,
                           Color wall, std::uint8_t faces, bool solid) {
    const std::uint8_t lit = worldFaces(faces);
    auto side = [&](std::uint8_t which, Vec3 a, Vec3 b) {
        face(a, b, bottom, top, (lit & which) != 0 ? facade : kPlainWalls, wall);
    };
    side(kSouthFace, {lo.x, 0, lo.z}, {hi.x, 0, lo.z});
    side(kEastFace, {hi.x, 0, lo.z}, {hi.x, 0, hi.z});
    side(kNorthFace, {hi.x, 0, hi.z}, {lo.x, 0, hi.z});
    side(kWestFace, {lo.x, 0, hi.z}, {lo.x, 0, lo.z});
    if (!solid) return;
    const Vec3 solidHi{hi.x, top, hi.z};
    out_.solids.push_back({(lo + solidHi) * 0.5f, solidHi - lo});
}

// One face: a plain wall, and over it, a hand's breadth out, a band of glass along each floor or
// a row of windows.
void BlockFurnisher::face(Vec3 a, Vec3 b, float y0, float y1, const Facade& facade, Color wall) {
    out_.scenery.wall(a.x, a.z, b.x, b.z, y0, y1, wall);
    // Besides leaving the wall plain, this guards the loop below, which could not climb with a
    // floor height of zero.
    if (facade.floorHeight <= 0.0f) return;
    const float length = distance(a, b);
    const Vec3 along = (b - a) * (1.0f / length);
    // A quarter turn of the wall's direction. For the south side, along is (1, 0, 0) and out
    // points to -z, away from the building. This relies on walls passing the ends in its fixed
    // order round the block; swapping a pair would sink the glass into the wall.
    const Vec3 out = Vec3{along.z, 0.0f, -along.x} * kGlassOut;
    auto glass = [&](float t0, float t1, float ya, float yb) {
        const Vec3 p0 = a + along * t0 + out, p1 = a + along * t1 + out;
        out_.windows.wall(p0.x, p0.z, p1.x, p1.z, ya, yb, kGlass);
    };
    // A 20 m wall with a pitch of 3 fits int(19 / 3) = 6 windows; the 2 m left over is split, so
    // first is 1 and the centres run from 2.5 to 17.5. A window width of zero gives no single
    // windows but one continuous band per floor.
    const int count = facade.windowWidth > 0.0f
                          ? static_cast<int>((length - 2 * kWindowMargin) / facade.pitch)
                          : 0;
    const float first = (length - count * facade.pitch) / 2.0f;
    for (float floorAt = y0;; floorAt += facade.floorHeight) {
        const float wb = floorAt + facade.sill, wt = wb + facade.windowHeight;
        // With a 10 m wall, floors of 3 m, a sill of 1 and windows 1.5 high, the tops lie at 2.5,
        // 5.5 and 8.5; the next, 11.5, passes 9.7 and ends the loop.
        if (wt > y1 - kParapet) break;
        if (facade.windowWidth <= 0.0f) glass(kWindowMargin, length - kWindowMargin, wb, wt);
        for (int i = 0; i < count; ++i) {
            const float c = first + facade.pitch * (i + 0.5f);
            glass(c - facade.windowWidth / 2, c + facade.windowWidth / 2, wb, wt);
        }
    }
}

void BlockFurnisher::pitchedRoof(float x0, float z0, float x1, float z1, float eaves, float rise,
                                 Color colour, Ridge ridge) {
    Vec3 lo, hi;
    corners(x0, z0, x1, z1, lo, hi);
    const float y = lo.y + eaves, ridgeY = y + rise;
    MeshBuilder& m = out_.scenery;
    // Mirroring never exchanges x and z, so the ridge direction holds in world space too. In each
    // quad the first two edges have a cross product pointing outwards; keep that corner order.
    if (ridge == Ridge::AlongZ) {
        // Two slopes down from the ridge to the west and the east eaves, and the two gables.
        const float mid = (lo.x + hi.x) / 2;
        m.quad({lo.x, y, hi.z}, {mid, ridgeY, hi.z}, {mid, ridgeY, lo.z}, {lo.x, y, lo.z}, colour);
        m.quad({hi.x, y, lo.z}, {mid, ridgeY, lo.z}, {mid, ridgeY, hi.z}, {hi.x, y, hi.z}, colour);
        // The ridge point given twice folds the quad into a triangle for the gable.
        m.quad({hi.x, y, lo.z}, {lo.x, y, lo.z}, {mid, ridgeY, lo.z}, {mid, ridgeY, lo.z}, colour);
        m.quad({lo.x, y, hi.z}, {hi.x, y, hi.z}, {mid, ridgeY, hi.z}, {mid, ridgeY, hi.z}, colour);
        return;
    }
    // Down to the south and the north eaves, the gables facing west and east.
    const float mid = (lo.z + hi.z) / 2;
    m.quad({lo.x, y, lo.z}, {lo.x, ridgeY, mid}, {hi.x, ridgeY, mid}, {hi.x, y, lo.z}, colour);
    m.quad({hi.x, y, hi.z}, {hi.x, ridgeY, mid}, {lo.x, ridgeY, mid}, {lo.x, y, hi.z}, colour);
    m.quad({lo.x, y, lo.z}, {lo.x, y, hi.z}, {lo.x, ridgeY, mid}, {lo.x, ridgeY, mid}, colour);
    m.quad({hi.x, y, hi.z}, {hi.x, y, lo.z}, {hi.x, ridgeY, mid}, {hi.x, ridgeY, mid}, colour);
}

void BlockFurnisher::tree(float x, float z) {
    // Built on the first call and shared by all later trees.
    static const engine::Mesh trunk = shapes::cylinder(0.25f, kTrunkHeight, 6);
    static const engine::Mesh canopy = shapes::sphere(kCanopyRadius, 6, 4);
    const Vec3 base = world(x, 0.0f, z);
    const engine::Quat upright = engine::Quat::identity();
    out_.scenery.add(trunk, {base + Vec3{0, kTrunkHeight / 2, 0}, upright}, kBark);
    // The salt comes from the tree's local position, so trees in a block vary in size, from 0.85
    // to 1.15, and in shade.
    const float size = 0.85f + 0.1f * pick(4, static_cast<std::uint32_t>(x * 31 + z));
    out_.scenery.add(canopy,
                     {base + Vec3{0, kTrunkHeight + kCanopyRadius * 0.7f, 0}, upright,
                      Vec3{size, size * 0.9f, size}},
                     pick(2, static_cast<std::uint32_t>(x + z * 7)) ? kLeaves : kLeavesDark);
    // Only the trunk is solid; the canopy can be passed through.
    out_.solids.push_back({base + Vec3{0, kTrunkHeight / 2, 0}, {0.6f, kTrunkHeight, 0.6f}});
}

void BlockFurnisher::parkedCar(float x, float z, bool alongX, Color paint) {
    // Turning the car swaps its length and width instead of rotating the boxes, so the solid stays
    // aligned with the axes.
    const Vec3 body = alongX ? Vec3{kCarBody.z, kCarBody.y, kCarBody.x} : kCarBody;
    const Vec3 cabin = alongX ? Vec3{kCarCabin.z, kCarCabin.y, kCarCabin.x} : kCarCabin;
    const Vec3 base = world(x, 0.0f, z);
    const Vec3 bodyLo = base + Vec3{-body.x / 2, kCarClearance, -body.z / 2};
    const Vec3 bodyHi = bodyLo + body;
    out_.scenery.box(bodyLo, bodyHi, paint, paint);
    const Vec3 cabinLo{base.x - cabin.x / 2, bodyHi.y, base.z - cabin.z / 2};
    out_.scenery.box(cabinLo, cabinLo + cabin, kCarGlass, paint);
    // The solid starts at the pavement, closing the gap under the raised body, and reaches the
    // cabin's roof.
    const Vec3 solidLo{bodyLo.x, base.y, bodyLo.z};
    const Vec3 solidHi{bodyHi.x, cabinLo.y + cabin.y, bodyHi.z};
    out_.solids.push_back({(solidLo + solidHi) * 0.5f, solidHi - solidLo});
}

void BlockFurnisher::container(float x, float z, int level, Color colour) {
    const Vec3 size = kContainer;  // mirrored or not, its length lies along x
    // x and z give the middle of the container, and level counts from 0: level 2 starts at 5.2 m.
    // Only the bottom one gets a solid.
    const Vec3 base = world(x, level * size.y, z);
    const Vec3 lo = base - Vec3{size.x / 2, 0, size.z / 2};
    const Color roof{colour.r * 0.8f, colour.g * 0.8f, colour.b * 0.8f, 1.0f};
    out_.scenery.box(lo, lo + size, colour, roof);
    if (level == 0) out_.solids.push_back({lo + size * 0.5f, size});
}

// Only the position is mirrored; the rotation is used as given. No solid is added.
void BlockFurnisher::shape(const engine::Mesh& piece, Vec3 at, Color colour,
                           engine::Quat rotation) {
    out_.scenery.add(piece, {world(at.x, at.y, at.z), rotation}, colour);
}

// Both points go through world, so they stay beside the same things in a mirrored block.
void BlockFurnisher::hidingPlace(float x, float z, float leadX, float leadZ) {
    out_.places.push_back({world(x, kBallHeight, z), world(leadX, 0.0f, leadZ)});
}
