#include "scenes/prefabs/OldTownBlocks.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/render/MeshShapes.h"
#include "scenes/prefabs/BlockFurnisher.h"

using engine::Color;
using engine::Mesh;
using engine::Quat;
using engine::Vec3;
using oldtown::BlockKind;
namespace shapes = engine::shapes;

// Every layout below is in block coordinates: x east from 0 to the block's width w, z north
// from 0 to its depth d, the lots inside the pavement from kLot to w - kLot and d - kLot.
namespace {

constexpr float kLot = oldtown::kPavementWidth;
constexpr float kHouseDepth = 10.0f;

constexpr Color kGarden{0.34f, 0.5f, 0.25f, 1.0f};
constexpr Color kGrass{0.3f, 0.47f, 0.22f, 1.0f};
constexpr Color kGravel{0.62f, 0.57f, 0.48f, 1.0f};
constexpr Color kCobbles{0.58f, 0.55f, 0.5f, 1.0f};
constexpr Color kCobblesDark{0.52f, 0.49f, 0.45f, 1.0f};
constexpr Color kStone{0.72f, 0.69f, 0.62f, 1.0f};
constexpr Color kBrick{0.62f, 0.33f, 0.25f, 1.0f};
constexpr Color kCopper{0.33f, 0.55f, 0.45f, 1.0f};
constexpr Color kGold{0.85f, 0.68f, 0.2f, 1.0f};
constexpr Color kWater{0.16f, 0.32f, 0.42f, 1.0f};
constexpr Color kWood{0.5f, 0.36f, 0.22f, 1.0f};
constexpr Color kDarkWood{0.36f, 0.25f, 0.16f, 1.0f};
constexpr Color kWhite{0.93f, 0.93f, 0.9f, 1.0f};
constexpr Color kBavarianBlue{0.25f, 0.5f, 0.8f, 1.0f};
constexpr Color kFir{0.14f, 0.32f, 0.16f, 1.0f};
constexpr Color kAwningRed{0.75f, 0.15f, 0.12f, 1.0f};
constexpr Color kDial{0.95f, 0.95f, 0.9f, 1.0f};

// Plastered fronts in the colours of an old Bavarian street, and their tiled roofs.
constexpr std::array<Color, 8> kWalls = {{{0.93f, 0.88f, 0.74f, 1},
                                          {0.9f, 0.75f, 0.45f, 1},
                                          {0.9f, 0.63f, 0.53f, 1},
                                          {0.72f, 0.82f, 0.68f, 1},
                                          {0.7f, 0.79f, 0.88f, 1},
                                          {0.95f, 0.94f, 0.9f, 1},
                                          {0.86f, 0.67f, 0.68f, 1},
                                          {0.95f, 0.86f, 0.52f, 1}}};
constexpr std::array<Color, 4> kRoofs = {{{0.56f, 0.23f, 0.15f, 1},
                                          {0.48f, 0.19f, 0.13f, 1},
                                          {0.63f, 0.31f, 0.19f, 1},
                                          {0.36f, 0.34f, 0.36f, 1}}};

// A tall narrow house under a steep roof; with the ridge along z its gables face north and
// south, along x they face west and east.
void house(BlockFurnisher& f, float x0, float z0, float x1, float z1, Ridge ridge,
           std::uint8_t faces, std::uint32_t salt) {
    constexpr float kStorey = 3.0f;
    const float eaves = 7.0f + kStorey * f.pick(3, salt);
    const float span = ridge == Ridge::AlongZ ? x1 - x0 : z1 - z0;
    const float rise = span * (0.6f + 0.1f * f.pick(3, salt + 1));
    const Color roof = f.colour(kRoofs, salt + 3);
    f.gabledBuilding(x0, z0, x1, z1, eaves, rise, kHouseWindows, f.colour(kWalls, salt + 2), roof,
                     ridge, faces);
}

// A row of houses on a lot line, along x (from the edge `edge` to `edge` + depth in z) or along
// z; windows on the faces given, and on the open end of the first and the last house.
struct Row {
    bool alongX;
    float edge, from, to;
    std::uint8_t faces, firstEnd, lastEnd;
};

void gableRow(BlockFurnisher& f, const Row& row, std::uint32_t salt) {
    constexpr std::array<float, 5> kWidths = {6.5f, 8.0f, 7.0f, 9.0f, 7.5f};
    constexpr float kNoSliver = 5.0f;
    float at = row.from;
    for (std::uint32_t i = 0; at < row.to - 0.5f; ++i) {
        float width = kWidths[(i + salt) % kWidths.size()];
        if (row.to - (at + width) < kNoSliver) width = row.to - at;
        std::uint8_t faces = row.faces;
        if (i == 0) faces |= row.firstEnd;
        if (at + width >= row.to - 0.01f) faces |= row.lastEnd;
        const std::uint32_t s = salt * 31 + i;
        if (row.alongX) {
            house(f, at, row.edge, at + width, row.edge + kHouseDepth, Ridge::AlongZ, faces, s);
        } else {
            house(f, row.edge, at, row.edge + kHouseDepth, at + width, Ridge::AlongX, faces, s);
        }
        at += width;
    }
}

// Houses all round the block, a courtyard of gardens inside with a tree or two and a shed.
// The ring of houses hides the courtyard from every street, so the houses have windows on
// their street sides only: glass nobody sees still costs the renderer every vertex of it.
void gables(BlockFurnisher& f, float w, float d) {
    const float south = kLot, north = d - kLot - kHouseDepth;
    const float west = kLot, east = w - kLot - kHouseDepth;
    f.area(kLot, kLot, w - kLot, d - kLot, kGarden);
    gableRow(f, {true, south, kLot, w - kLot, kSouthFace, kWestFace, kEastFace}, 1);
    gableRow(f, {true, north, kLot, w - kLot, kNorthFace, kWestFace, kEastFace}, 2);
    gableRow(f, {false, west, south + kHouseDepth, north, kWestFace, 0, 0}, 3);
    gableRow(f, {false, east, south + kHouseDepth, north, kEastFace, 0, 0}, 4);
    const float cx = w / 2, cz = d / 2;
    f.tree(cx - 4.0f, cz + 2.0f);
    if (f.pick(2, 5)) f.tree(cx + 5.0f, cz - 3.0f);
    f.box(cx + 2.0f, cz + 4.0f, cx + 5.0f, cz + 6.5f, 2.4f, kWood, kRoofs[1]);
}

// An onion dome on a drum at height y over (x, z): the copper bulb, a lantern and a spike.
void onionDome(BlockFurnisher& f, float x, float y, float z, float radius) {
    static const Mesh drum = shapes::cylinder(1.0f, 1.0f, 12);
    static const Mesh bulb = shapes::sphere(1.0f, 12, 8);
    static const Mesh spike = shapes::cone(1.0f, 1.0f, 8);
    auto put = [&](const Mesh& piece, float above, Vec3 scale, Color colour) {
        f.shape(engine::transformed(piece, {{}, Quat::identity(), scale}), {x, y + above, z},
                colour);
    };
    put(drum, radius * 0.3f, {radius * 0.8f, radius * 0.6f, radius * 0.8f}, kCopper);
    put(bulb, radius * 1.2f, {radius, radius * 1.15f, radius}, kCopper);
    put(drum, radius * 2.45f, {radius * 0.25f, radius * 0.5f, radius * 0.25f}, kCopper);
    put(spike, radius * 2.7f, {radius * 0.2f, radius * 1.2f, radius * 0.2f}, kGold);
}

// A clock face on the south side of a tower face at z, centred on x at height y.
void clockFace(BlockFurnisher& f, float x, float y, float z) {
    static const Mesh dial = shapes::cylinder(1.4f, 0.15f, 16);
    f.shape(dial, {x, y, z}, kDial, Quat::euler(90.0f, 0.0f, 0.0f));
}

// The maypole: blue and white bands up to a wreath and a fir top, the guilds' boards on arms
// either side, on a white plinth the car runs into.
void maypole(BlockFurnisher& f, float x, float z) {
    constexpr float kBand = 1.5f, kHeight = 27.0f, kPlinth = 1.5f;
    static const Mesh band = shapes::cylinder(0.28f, kBand, 10);
    static const Mesh wreath = shapes::ring(1.1f, 0.25f, 16, 6);
    static const Mesh top = shapes::cone(1.2f, 3.0f, 8);
    static const Mesh board = shapes::box({1.4f, 0.9f, 0.1f});
    f.box(x - 0.5f, z - 0.5f, x + 0.5f, z + 0.5f, kPlinth, kWhite, kWhite);
    int i = 0;
    for (float y = kPlinth; y < kHeight; y += kBand, ++i)
        f.shape(band, {x, y + kBand / 2, z}, i % 2 == 0 ? kBavarianBlue : kWhite);
    f.shape(wreath, {x, kHeight - 2.0f, z}, kFir, Quat::euler(90.0f, 0.0f, 0.0f));
    f.shape(top, {x, kHeight, z}, kFir);
    for (float y : {9.0f, 13.0f, 17.0f, 21.0f})
        for (float side : {-1.3f, 1.3f}) f.shape(board, {x + side, y, z}, kWhite);
}

// The Marian column: a stepped plinth, a column and the golden figure on top.
void marianColumn(BlockFurnisher& f, float x, float z) {
    static const Mesh column = shapes::cylinder(0.45f, 10.0f, 12);
    static const Mesh figure = shapes::cone(0.6f, 2.2f, 10);
    static const Mesh halo = shapes::sphere(0.45f, 10, 6);
    f.box(x - 2.6f, z - 2.6f, x + 2.6f, z + 2.6f, 0.4f, kStone, kStone);
    f.box(x - 1.5f, z - 1.5f, x + 1.5f, z + 1.5f, 2.4f, kStone, kStone);
    f.shape(column, {x, 7.4f, z}, kStone);
    f.shape(figure, {x, 12.4f, z}, kGold);
    f.shape(halo, {x, 14.8f, z}, kGold);
}

// A square stone basin with a figure on a column in the middle.
void fountain(BlockFurnisher& f, float x, float z) {
    static const Mesh column = shapes::cylinder(0.35f, 2.4f, 10);
    static const Mesh figure = shapes::sphere(0.5f, 10, 6);
    f.box(x - 3.0f, z - 3.0f, x + 3.0f, z + 3.0f, 0.7f, kStone, kWater);
    f.shape(column, {x, 1.9f, z}, kStone);
    f.shape(figure, {x, 3.4f, z}, kStone);
}

// The market square, open to the car from every side: the town hall with its tower along the
// north side, the maypole, the Marian column in the middle, the fountain, a row of stalls.
void square(BlockFurnisher& f, float w, float d) {
    constexpr float kTile = 4.0f;
    for (int i = 0; kLot + i * kTile < w - kLot - 0.1f; ++i)
        for (int k = 0; kLot + k * kTile < d - kLot - 0.1f; ++k) {
            const float x = kLot + i * kTile, z = kLot + k * kTile;
            f.area(x, z, std::min(x + kTile, w - kLot), std::min(z + kTile, d - kLot),
                   (i + k) % 2 ? kCobbles : kCobblesDark);
        }
    const float hallSouth = d - kLot - 12.0f, mid = w / 2;
    f.gabledBuilding(5.0f, hallSouth, w - 5.0f, d - kLot, 12.0f, 7.0f, kHouseWindows, kWalls[0],
                     kRoofs[0], Ridge::AlongX);
    constexpr float kTower = 27.0f;
    f.building(mid - 3.5f, hallSouth - 2.0f, mid + 3.5f, hallSouth + 5.0f, kTower, kPlainWalls,
               kWalls[7], kRoofs[0]);
    clockFace(f, mid, kTower - 4.0f, hallSouth - 2.1f);
    onionDome(f, mid, kTower, hallSouth + 1.5f, 2.8f);
    maypole(f, 9.0f, 10.0f);
    marianColumn(f, mid, d / 2 - 6.0f);
    fountain(f, w - 12.0f, 11.0f);
    for (int s = 0; s < 3; ++s) {
        const float z = 8.0f + s * 7.0f;
        f.box(w - 6.5f, z, w - 3.0f, z + 4.0f, 2.3f, kWood, s % 2 ? kWhite : kAwningRed);
    }
    for (float z : {12.0f, 20.0f}) {
        f.box(3.0f, z - 0.8f, 4.6f, z + 0.8f, 0.6f, kStone, kGarden);
        f.tree(3.8f, z);
    }
}

// Two towers at the west end under onion domes, the nave with its steep roof, graves round it.
void church(BlockFurnisher& f, float w, float d) {
    constexpr float kNaveSouth = 16.0f, kNaveNorth = 33.0f, kTowers = 36.0f, kTowerWidth = 7.0f;
    const float naveWest = 17.0f, naveEast = w - 7.0f;
    f.area(kLot, kLot, w - kLot, d - kLot, kGrass);
    f.gabledBuilding(naveWest, kNaveSouth, naveEast, kNaveNorth, 15.0f, 11.0f, kPlainWalls, kBrick,
                     kRoofs[0], Ridge::AlongX);
    for (float z : {kNaveSouth, kNaveNorth - kTowerWidth}) {
        f.building(naveWest - kTowerWidth, z, naveWest, z + kTowerWidth, kTowers, kPlainWalls,
                   kBrick, kBrick);
        onionDome(f, naveWest - kTowerWidth / 2, kTowers, z + kTowerWidth / 2, 3.6f);
    }
    f.building(naveWest - kTowerWidth, kNaveSouth + kTowerWidth, naveWest, kNaveNorth - kTowerWidth,
               15.0f, kPlainWalls, kBrick, kRoofs[0]);
    for (float x : {6.0f, 20.0f, 26.0f, 32.0f, 38.0f})
        for (float z : {5.0f, 9.0f, 40.0f, 44.0f})
            f.box(x - 0.3f, z - 0.12f, x + 0.3f, z + 0.12f, 0.9f, kStone, kStone);
    f.tree(6.0f, 40.0f);
    f.tree(w - 4.0f, 6.0f);
}

// A round temple on columns: a stepped plinth, eight columns, a ring beam and a copper roof.
void temple(BlockFurnisher& f, float x, float z) {
    constexpr float kColumns = 5.0f, kRing = 3.0f;
    static const Mesh column = shapes::cylinder(0.3f, kColumns, 8);
    static const Mesh beam = shapes::cylinder(kRing + 0.5f, 0.8f, 16);
    static const Mesh roof = shapes::cone(kRing + 0.8f, 2.5f, 16);
    f.box(x - 4.5f, z - 4.5f, x + 4.5f, z + 4.5f, 0.5f, kStone, kStone);
    f.box(x - 3.8f, z - 3.8f, x + 3.8f, z + 3.8f, 1.0f, kStone, kStone);
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 0.785398f;
        f.shape(column, {x + kRing * std::cos(a), 1.0f + kColumns / 2, z + kRing * std::sin(a)},
                kWhite);
    }
    f.shape(beam, {x, 1.0f + kColumns + 0.4f, z}, kWhite);
    f.shape(roof, {x, 1.0f + kColumns + 0.8f, z}, kCopper);
}

// Lawns crossed by two gravel paths, a pond in its stone rim in one corner, the temple in the
// opposite one, trees wherever the ground is free.
void park(BlockFurnisher& f, float w, float d) {
    constexpr float kPath = 2.5f;
    const float px = w / 2, pz = d / 2;
    f.area(kLot, kLot, w - kLot, d - kLot, kGrass);
    f.area(px - kPath, kLot, px + kPath, d - kLot, kGravel, 0.02f);
    f.area(kLot, pz - kPath, w - kLot, pz + kPath, kGravel, 0.02f);
    const float pond0 = px + 6.0f, pond1 = w - 7.0f, pondS = 7.0f, pondN = pz - 6.0f;
    f.area(pond0, pondS, pond1, pondN, kWater, 0.03f);
    for (auto [x0, z0, x1, z1] : {std::array{pond0 - 0.5f, pondS - 0.5f, pond1 + 0.5f, pondS},
                                  std::array{pond0 - 0.5f, pondN, pond1 + 0.5f, pondN + 0.5f},
                                  std::array{pond0 - 0.5f, pondS, pond0, pondN},
                                  std::array{pond1, pondS, pond1 + 0.5f, pondN}})
        f.box(x0, z0, x1, z1, 0.4f, kStone, kStone);
    const float tx = px / 2, tz = pz + (d - pz) / 2;
    temple(f, tx, tz);
    auto free = [&](float x, float z) {
        if (std::abs(x - px) < kPath + 2.5f || std::abs(z - pz) < kPath + 2.5f) return false;
        if (x > pond0 - 3 && x < pond1 + 3 && z > pondS - 3 && z < pondN + 3) return false;
        return std::abs(x - tx) > 7.5f || std::abs(z - tz) > 7.5f;
    };
    for (float x = 6.0f; x < w - 4.0f; x += 7.0f)
        for (float z = 6.0f; z < d - 4.0f; z += 7.0f) {
            const auto salt = static_cast<std::uint32_t>(x * 13 + z);
            const float jx = x + 0.6f * (f.pick(5, salt) - 2);
            const float jz = z + 0.6f * (f.pick(5, salt + 1) - 2);
            if (free(jx, jz) && f.pick(4, salt + 2) != 0) f.tree(jx, jz);
        }
}

// A long table with a bench either side, its length along x.
void tableAndBenches(BlockFurnisher& f, float x, float z) {
    constexpr float kHalfLength = 2.5f;
    f.box(x - kHalfLength, z - 0.45f, x + kHalfLength, z + 0.45f, 0.75f, kDarkWood, kWood);
    for (float side : {-0.85f, 0.85f})
        f.box(x - kHalfLength, z + side - 0.18f, x + kHalfLength, z + side + 0.18f, 0.45f,
              kDarkWood, kWood);
}

// Chestnut trees over rows of long tables on gravel, the inn along one side with its
// brewhouse chimney.
void beerGarden(BlockFurnisher& f, float w, float d) {
    constexpr float kInnDepth = 12.0f;
    const float inn = w - kLot - kInnDepth;
    f.area(kLot, kLot, w - kLot, d - kLot, kGravel);
    f.gabledBuilding(inn, kLot, w - kLot, d - kLot, 9.0f, 7.0f, kHouseWindows, kWalls[5], kRoofs[1],
                     Ridge::AlongZ);
    f.box(inn - 3.0f, d - 12.0f, inn, d - 9.0f, 20.0f, kBrick, kBrick);
    for (float x = 9.0f; x < inn - 6.0f; x += 10.0f)
        for (float z = 8.0f; z < d - 6.0f; z += 8.0f) {
            f.tree(x, z);
            tableAndBenches(f, x + 5.0f, z + 1.5f);
        }
    f.box(inn - 5.0f, 4.0f, inn - 1.0f, 8.0f, 2.6f, kWood, kRoofs[0]);  // the serving hut
}

}  // namespace

BlockBuild furnishOldTownBlock(BlockKind kind, Vec3 corner, Vec3 size, std::uint32_t variant) {
    BlockBuild out;
    if (kind == BlockKind::River) return out;
    // The square and the church are laid out facing their streets: never mirrored.
    constexpr std::uint32_t kMirrorBits = 3u;
    const bool fixed = kind == BlockKind::Square || kind == BlockKind::Church;
    BlockFurnisher f(out, corner, fixed ? variant & ~kMirrorBits : variant,
                     {size.x, size.z, oldtown::kPavementWidth});
    f.slab();
    switch (kind) {
        case BlockKind::Gables:
            gables(f, size.x, size.z);
            break;
        case BlockKind::Square:
            square(f, size.x, size.z);
            break;
        case BlockKind::Church:
            church(f, size.x, size.z);
            break;
        case BlockKind::Park:
            park(f, size.x, size.z);
            break;
        case BlockKind::BeerGarden:
            beerGarden(f, size.x, size.z);
            break;
        case BlockKind::River:
            break;
    }
    return out;
}
