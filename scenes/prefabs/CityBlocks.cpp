/*
 * Fills one city block with ground, buildings, props and hiding places for balls. furnishBlock
 * ties a BlockFurnisher to the result, the block's corner and its variant, lays the slab, then
 * runs the one layout function for the block's kind. A layout works with fixed positions and adds
 * everything through the furnisher; where blocks of a kind are to differ, it asks pick or colour
 * with a salt, so changing a salt changes that choice. Each layout also keeps the ground open
 * between a ball's place and the lead point given with it.
 */
#include "scenes/prefabs/CityBlocks.h"

#include <array>
#include <cmath>

#include "engine/core/render/MeshShapes.h"
#include "scenes/prefabs/BlockFurnisher.h"

using citylayout::BlockKind;
using engine::Color;
namespace shapes = engine::shapes;

// Every layout below is in block coordinates: x east and z north from 0 to 82, the building
// lots from 3 to 79 inside the pavement.
namespace {

constexpr float kLotMin = 3.0f, kLotMax = 79.0f;

constexpr Color kGrass{0.3f, 0.47f, 0.22f, 1.0f};
constexpr Color kGarden{0.34f, 0.5f, 0.25f, 1.0f};
constexpr Color kStone{0.7f, 0.66f, 0.58f, 1.0f};
constexpr Color kConcrete{0.55f, 0.55f, 0.53f, 1.0f};
constexpr Color kLotAsphalt{0.25f, 0.25f, 0.27f, 1.0f};
constexpr Color kGravel{0.52f, 0.48f, 0.42f, 1.0f};
constexpr Color kWater{0.14f, 0.3f, 0.45f, 1.0f};
constexpr Color kPath{0.66f, 0.6f, 0.5f, 1.0f};
constexpr Color kLine{0.92f, 0.92f, 0.9f, 1.0f};
constexpr Color kHedge{0.17f, 0.36f, 0.17f, 1.0f};
constexpr Color kWood{0.5f, 0.36f, 0.22f, 1.0f};
constexpr Color kDumpster{0.2f, 0.38f, 0.25f, 1.0f};
constexpr Color kFlatRoof{0.33f, 0.33f, 0.35f, 1.0f};
constexpr Color kWhite{0.92f, 0.92f, 0.9f, 1.0f};
constexpr Color kSteel{0.55f, 0.57f, 0.6f, 1.0f};

// Some layouts also take entries of these tables by fixed index, such as kHouseWalls[1] in
// clockSquare, kShedWalls[2] in warehouses and kContainers[0] in waterTower, so reordering a table
// recolours those too.
constexpr std::array<Color, 6> kHouseWalls = {{{0.9f, 0.84f, 0.7f, 1},
                                               {0.75f, 0.45f, 0.33f, 1},
                                               {0.62f, 0.7f, 0.78f, 1},
                                               {0.6f, 0.68f, 0.55f, 1},
                                               {0.6f, 0.3f, 0.22f, 1},
                                               {0.88f, 0.88f, 0.85f, 1}}};
constexpr std::array<Color, 2> kHouseRoofs = {{{0.45f, 0.2f, 0.15f, 1}, {0.3f, 0.32f, 0.36f, 1}}};
constexpr std::array<Color, 4> kOfficeWalls = {{{0.76f, 0.72f, 0.64f, 1},
                                                {0.6f, 0.62f, 0.64f, 1},
                                                {0.8f, 0.7f, 0.55f, 1},
                                                {0.52f, 0.5f, 0.55f, 1}}};
constexpr std::array<Color, 4> kTowerFrames = {{{0.25f, 0.28f, 0.32f, 1},
                                                {0.5f, 0.55f, 0.6f, 1},
                                                {0.45f, 0.38f, 0.3f, 1},
                                                {0.7f, 0.72f, 0.74f, 1}}};
constexpr std::array<Color, 3> kShedWalls = {
    {{0.45f, 0.52f, 0.58f, 1}, {0.35f, 0.48f, 0.4f, 1}, {0.75f, 0.72f, 0.62f, 1}}};
constexpr std::array<Color, 5> kContainers = {{{0.7f, 0.2f, 0.15f, 1},
                                               {0.15f, 0.3f, 0.6f, 1},
                                               {0.85f, 0.5f, 0.15f, 1},
                                               {0.2f, 0.5f, 0.3f, 1},
                                               {0.55f, 0.55f, 0.55f, 1}}};
constexpr std::array<Color, 7> kPaints = {{{0.75f, 0.1f, 0.1f, 1},
                                           {0.1f, 0.2f, 0.55f, 1},
                                           {0.85f, 0.85f, 0.85f, 1},
                                           {0.1f, 0.1f, 0.1f, 1},
                                           {0.55f, 0.55f, 0.58f, 1},
                                           {0.9f, 0.7f, 0.1f, 1},
                                           {0.2f, 0.45f, 0.3f, 1}}};

// A row of terraced houses along x (alongX) or z between from and to, depth deep from the lot
// edge line at `edge`; windows on the street side and the courtyard side only.
void terrace(BlockFurnisher& f, bool alongX, float edge, float deep, float from, float to,
             std::uint8_t faces, std::uint32_t salt) {
    // The widths repeat every five houses and the salt sets where a row starts: salt 1 gives 11,
    // 10, 12, 8.5, 9 and round again.
    constexpr std::array<float, 5> kWidths = {9.0f, 11.0f, 10.0f, 12.0f, 8.5f};
    float at = from;
    // The last house is set to end at `to`; the half-metre margin keeps a rounding error from
    // starting another one there.
    for (int i = 0; at < to - 0.5f; ++i) {
        float width = kWidths[(i + salt) % kWidths.size()];
        // Stretches the last house over a small leftover and also trims one that would overshoot.
        // From 3 to 34 with salt 1, widths 11 and 10 reach 24; the next, 12, would end at 36, so
        // it becomes 10. A house kept whole leaves at least 6 m for the next.
        if (to - (at + width) < 6.0f) width = to - at;  // no sliver at the end
        // Picks of 0, 1 and 2 give 6.2, 7.7 and 9.2 m.
        const float height = 6.2f + 1.5f * f.pick(3, salt * 17 + i);
        const Color wall = f.colour(kHouseWalls, salt * 31 + i);
        const Color roof = f.colour(kHouseRoofs, salt * 7 + i);
        if (alongX) {
            // Only the axes swap between the two calls: at and width run along the row, edge and
            // deep across it.
            f.building(at, edge, at + width, edge + deep, height, kHouseWindows, wall, roof, faces);
        } else {
            f.building(edge, at, edge + deep, at + width, height, kHouseWindows, wall, roof, faces);
        }
        at += width;
    }
}

// Terraces round a courtyard of gardens; a driveway through the south and the north rows.
// A ball lies between two garden sheds in the north-west corner of the courtyard.
void houses(BlockFurnisher& f) {
    constexpr float kDepth = 11.0f, kDrive = 7.0f;
    // Where each driveway starts: picks of 0, 1 and 2 put the south one at x 24, 34 or 44 and the
    // north one at 50, 40 or 30.
    const float south = 24.0f + 10.0f * f.pick(3, 1), north = 50.0f - 10.0f * f.pick(3, 2);
    const float back = kLotMin + kDepth, front = kLotMax - kDepth;
    f.area(kLotMin, kLotMin, kLotMax, kLotMax, kGarden);
    // Each row passes its own salt, so its houses are chosen separately from those of the other
    // rows.
    terrace(f, true, kLotMin, kDepth, kLotMin, south, kSouthFace | kNorthFace, 1);
    terrace(f, true, kLotMin, kDepth, south + kDrive, kLotMax, kSouthFace | kNorthFace, 2);
    terrace(f, true, front, kDepth, kLotMin, north, kSouthFace | kNorthFace, 3);
    terrace(f, true, front, kDepth, north + kDrive, kLotMax, kSouthFace | kNorthFace, 4);
    // The side rows run only from z 14 to 68, because the south and north rows already fill the
    // corners.
    terrace(f, false, kLotMin, kDepth, back, front, kWestFace | kEastFace, 5);
    terrace(f, false, front, kDepth, back, front, kWestFace | kEastFace, 6);
    // This shed and the next leave a gap from z 56 to 63. The ball lies in its middle at 59.5 and
    // is reached from the east along that line, so trees must stay off it.
    f.box(15.0f, 63.0f, 20.0f, 66.5f, 2.6f, kWood, kHouseRoofs[0]);
    f.box(15.0f, 52.0f, 20.0f, 56.0f, 2.6f, kWood, kHouseRoofs[1]);
    f.box(52.0f, 18.0f, 56.0f, 21.5f, 2.6f, kWood, kHouseRoofs[0]);
    for (auto [x, z] :
         {std::pair{40.0f, 30.0f}, {55.0f, 45.0f}, {30.0f, 42.0f}, {60.0f, 60.0f}, {45.0f, 57.0f}})
        f.tree(x, z);
    f.hidingPlace(17.5f, 59.5f, 29.0f, 59.5f);
}

// Two office buildings; between them a service alley open at one end, a van parked inside.
void offices(BlockFurnisher& f) {
    f.area(kLotMin, kLotMin, kLotMax, kLotMax, kConcrete);
    const Color wall = f.colour(kOfficeWalls, 1), other = f.colour(kOfficeWalls, 2);
    // 18 and 21.6 are five and six times 3.6, so each pick keeps the height a whole number of 3.6
    // m steps.
    f.building(kLotMin, kLotMin, kLotMax, 35.0f, 18.0f + 3.6f * f.pick(4, 3), kOfficeBands, wall,
               kFlatRoof);
    f.building(kLotMin, 47.0f, kLotMax, kLotMax, 21.6f + 3.6f * f.pick(4, 4), kOfficeBands, other,
               kFlatRoof);
    // Closes the east end of the 12 m alley; the west end stays open. Its south and north sides
    // touch the two offices, so only the other two faces are asked for.
    f.building(64.0f, 35.0f, kLotMax, 47.0f, 10.8f, kOfficeBands, wall, kFlatRoof,
               kEastFace | kWestFace);
    // Stands between the alley's open end and the ball, which lies at x 61, just short of the
    // closing building at 64.
    f.parkedCar(56.0f, 37.0f, true, kWhite);
    f.box(20.0f, 45.3f, 22.0f, 47.0f, 1.3f, kDumpster, kDumpster);
    f.box(30.0f, 35.0f, 32.0f, 36.7f, 1.3f, kDumpster, kDumpster);
    f.hidingPlace(61.0f, 38.5f, 50.0f, 42.5f);
}

// A glass tower on a podium of shops, a plaza with planters in front, a loading bay at the back.
void towers(BlockFurnisher& f) {
    constexpr float kPodium = 8.0f;
    f.area(kLotMin, kLotMin, kLotMax, kLotMax, kStone);
    const Color frame = f.colour(kTowerFrames, 1);
    // The podium is three pieces round a notch: x 60 to 72, z 3 to 20 stays free as the loading
    // bay. The pieces meet edge to edge, so moving one means moving its neighbour.
    f.building(kLotMin, kLotMin, 60.0f, 58.0f, kPodium, kOfficeBands, kOfficeWalls[0], kFlatRoof);
    f.building(72.0f, kLotMin, kLotMax, 58.0f, kPodium, kOfficeBands, kOfficeWalls[0], kFlatRoof);
    f.building(60.0f, 20.0f, 72.0f, 58.0f, kPodium, kOfficeBands, kOfficeWalls[0], kFlatRoof);
    const float height = 54.0f + 10.8f * f.pick(4, 2);
    // The last argument starts the tower at the podium's top, so no walls are made inside the
    // podium.
    f.building(10.0f, 12.0f, 42.0f, 46.0f, height, kCurtainGlass, frame, kFlatRoof, kAllFaces,
               kPodium);
    f.box(61.0f, 4.5f, 64.5f, 13.5f, 3.4f, kWhite, kWhite);  // a lorry in the bay
    for (float x : {18.0f, 38.0f, 58.0f}) {
        f.box(x - 2.0f, 66.0f, x + 2.0f, 68.0f, 0.6f, kConcrete, kGarden);
        f.tree(x, 67.0f);
    }
    // The lorry ends at x 64.5, which leaves a 7.5 m strip up to the wall at 72. The ball lies
    // deep in that strip and the lead point nearer the street.
    f.hidingPlace(68.5f, 16.5f, 68.5f, 6.0f);
}

// Trees round two crossing paths and a pond; one ball among the trees, one below the pond.
void park(BlockFurnisher& f) {
    // The ball's place and the point its open approach runs to. Both the tree test and hidingPlace
    // read the table, so moving a ball moves its tree-free lane as well.
    struct Place {
        float x, z, leadX, leadZ;
    };
    constexpr std::array<Place, 2> kPlaces = {
        {{20.5f, 61.0f, 33.0f, 61.0f}, {62.0f, 8.5f, 50.0f, 8.5f}}};
    constexpr float kPathHalf = 3.0f, kPathAt = 41.0f;
    f.area(kLotMin, kLotMin, kLotMax, kLotMax, kGrass);
    // Raised 0.02 above the grass, since two surfaces in the same plane would flicker.
    f.area(kPathAt - kPathHalf, kLotMin, kPathAt + kPathHalf, kLotMax, kPath, 0.02f);
    // The path across is cut in two at the crossing, so that it does not lie in the same plane as
    // the path above.
    f.area(kLotMin, kPathAt - kPathHalf, kPathAt - kPathHalf, kPathAt + kPathHalf, kPath, 0.02f);
    f.area(kPathAt + kPathHalf, kPathAt - kPathHalf, kLotMax, kPathAt + kPathHalf, kPath, 0.02f);
    f.area(52.0f, 14.0f, 68.0f, 30.0f, kWater, 0.02f);
    // The first two strips of the rim run from 51.5 to 68.5 and take the corners; the other two
    // fit between them.
    for (auto [x0, z0, x1, z1] :
         {std::array{51.5f, 13.5f, 68.5f, 14.0f}, std::array{51.5f, 30.0f, 68.5f, 30.5f},
          std::array{51.5f, 14.0f, 52.0f, 30.0f}, std::array{68.0f, 14.0f, 68.5f, 30.0f}})
        f.box(x0, z0, x1, z1, 0.4f, kStone, kStone);
    // Tells whether a tree may stand at a point. The path test keeps 2.5 m beyond each edge, so
    // anything strictly between 35.5 and 46.5 on either axis is refused.
    auto clear = [&](float x, float z) {
        if (std::abs(x - kPathAt) < kPathHalf + 2.5f || std::abs(z - kPathAt) < kPathHalf + 2.5f)
            return false;
        if (x > 48.0f && x < 72.0f && z > 10.0f && z < 34.0f) return false;  // the pond
        for (const Place& p : kPlaces) {
            // The lead may lie on either side of the ball, hence min and max. The first place
            // blocks x 17 to 36.5 and z 57.5 to 64.5. leadZ is not read, so a lane has to run
            // along x.
            const bool onLane = std::abs(z - p.z) < 3.5f && x > std::min(p.x, p.leadX) - 3.5f &&
                                x < std::max(p.x, p.leadX) + 3.5f;
            if (onLane) return false;
        }
        return true;
    };
    for (float x = 7.0f; x < kLotMax - 2.0f; x += 8.0f)
        for (float z = 7.0f; z < kLotMax - 2.0f; z += 8.0f) {
            // Picks of 0 to 4 shift the tree by -1 to 1 m in half-metre steps. The shifted point
            // is the one tested: a tree from x 47 is refused at 46 but passes the path test at
            // 46.5.
            const float jx = x + 0.5f * (f.pick(5, static_cast<std::uint32_t>(x * 13 + z)) - 2);
            const float jz = z + 0.5f * (f.pick(5, static_cast<std::uint32_t>(x + z * 11)) - 2);
            if (clear(jx, jz)) f.tree(jx, jz);
        }
    for (const Place& p : kPlaces) f.hidingPlace(p.x, p.z, p.leadX, p.leadZ);
}

// Four rows of bays behind a hedge with two gaps; balls in two empty bays between cars.
void carPark(BlockFurnisher& f) {
    constexpr float kBay = 2.7f, kBayLength = 5.0f, kFirstBay = 8.0f;
    constexpr int kBaysPerRow = 24;
    constexpr std::array<float, 4> kRows = {14.0f, 26.0f, 54.0f, 66.0f};
    // A bay kept free for a ball, with row and bay counted from 0, and the z of the aisle point it
    // is reached from.
    struct Empty {
        int row, bay;
        float leadZ;
    };
    constexpr std::array<Empty, 2> kBallBays = {{{2, 14, 43.0f}, {0, 22, 20.0f}}};
    f.area(kLotMin, kLotMin, kLotMax, kLotMax, kLotAsphalt);
    // The hedge, with a gap on the south side and one on the east.
    f.box(kLotMin, kLotMin, 30.0f, 4.0f, 1.3f, kHedge, kHedge);
    f.box(38.0f, kLotMin, kLotMax, 4.0f, 1.3f, kHedge, kHedge);
    f.box(kLotMin, 78.0f, kLotMax, kLotMax, 1.3f, kHedge, kHedge);
    f.box(kLotMin, 4.0f, 4.0f, 78.0f, 1.3f, kHedge, kHedge);
    // The east hedge stops at z 36 and goes on at 44, an 8 m gap; the south one leaves the same
    // width from x 30 to 38.
    f.box(78.0f, 4.0f, kLotMax, 36.0f, 1.3f, kHedge, kHedge);
    f.box(78.0f, 44.0f, kLotMax, 78.0f, 1.3f, kHedge, kHedge);
    // The middle of a bay: bay 0 gives 8 + 1.35 = 9.35, bay 14 gives 8 + 37.8 + 1.35 = 47.15.
    auto bayX = [&](int bay) { return kFirstBay + bay * kBay + kBay / 2; };
    for (int row = 0; row < static_cast<int>(kRows.size()); ++row) {
        const float z0 = kRows[row] - kBayLength / 2, z1 = kRows[row] + kBayLength / 2;
        // One line more than there are bays: 25 lines bound 24 bays, from x 8 to 72.8.
        for (int line = 0; line <= kBaysPerRow; ++line) {
            const float x = kFirstBay + line * kBay;
            f.box(x - 0.06f, z0, x + 0.06f, z1, 0.02f, kLine, kLine, false);
        }
        for (int bay = 0; bay < kBaysPerRow; ++bay) {
            bool ballHere = false, besideBall = false;
            for (const Empty& e : kBallBays) {
                ballHere |= e.row == row && e.bay == bay;
                besideBall |= e.row == row && std::abs(e.bay - bay) == 1;
            }
            // A row has fewer than 40 bays, so no two bays share a salt: row 0 ends at 23 and row
            // 1 starts at 40.
            const auto salt = static_cast<std::uint32_t>(row * 40 + bay);
            // The ball's bay stays empty and the bays beside it are filled whatever the variant,
            // so the ball is hidden between two cars. Elsewhere the pick decides, and values below
            // 7 park a car.
            if (!ballHere && (besideBall || f.pick(10, salt) < 7))
                f.parkedCar(bayX(bay), kRows[row], false, f.colour(kPaints, salt));
        }
    }
    for (const Empty& e : kBallBays) {
        // Sets the ball 1 m from the row's middle, on the side away from the lead point. Row 2 is
        // at 54 with its lead at 43, so z is 55; row 0 is at 14 with its lead at 20, so z is 13.
        const float z = kRows[e.row] + (e.leadZ > kRows[e.row] ? -1.0f : 1.0f);
        f.hidingPlace(bayX(e.bay), z, bayX(e.bay), e.leadZ);
    }
}

// Two sheds with a gap between them closed at the street end, a yard of container rows; a
// ball behind pallets at the end of the gap and one between the container rows.
void warehouses(BlockFurnisher& f) {
    f.area(kLotMin, kLotMin, kLotMax, kLotMax, kConcrete);
    f.building(kLotMin, kLotMin, 44.0f, 34.0f, 10.0f, kPlainWalls, f.colour(kShedWalls, 1),
               kFlatRoof);
    f.building(kLotMin, 46.0f, 44.0f, kLotMax, 12.0f, kPlainWalls, f.colour(kShedWalls, 2),
               kFlatRoof);
    f.box(kLotMin, 34.0f, 4.0f, 46.0f, 2.5f, kShedWalls[2], kShedWalls[2]);  // closes the gap
    // The pallets stand between the open end of the gap and the ball at x 7, near the closing
    // wall.
    f.box(10.0f, 35.5f, 12.0f, 38.5f, 1.4f, kWood, kWood);
    for (float z : {12.0f, 24.0f, 60.0f, 72.0f})
        for (int i = 0; i < 4; ++i) {
            const float x = 51.0f + i * 6.6f;
            // The rows give 36 to 39, 72 to 75, 180 to 183 and 216 to 219, so each container has a
            // salt of its own.
            const auto salt = static_cast<std::uint32_t>(z * 3 + i);
            f.container(x, z, 0, f.colour(kContainers, salt));
            // A nonzero pick puts a second container on top; the added 5 and 9 keep this choice
            // and its colour apart from the lower container's colour.
            if (f.pick(2, salt + 5)) f.container(x, z, 1, f.colour(kContainers, salt + 9));
        }
    f.hidingPlace(7.0f, 40.5f, 18.0f, 41.0f);
    // The aisle between the rows at z 60 and 72; x 47 lies between the sheds, which end at 44, and
    // the first containers, centred on 51.
    f.hidingPlace(47.0f, 66.0f, 60.0f, 66.0f);
}

// Stands round a pitch, one tunnel in through the south stand; a ball in the north-west
// corner of the pitch. Floodlights on the corners stand out over the roofs.
void stadium(BlockFurnisher& f) {
    constexpr float kOuter0 = 6.0f, kOuter1 = 76.0f, kDeep = 10.0f;
    // The pitch's edges, 16 and 66: the stands are 10 m deep, which leaves 50 m each way.
    constexpr float kIn0 = kOuter0 + kDeep, kIn1 = kOuter1 - kDeep;
    f.area(kLotMin, kLotMin, kLotMax, kLotMax, kConcrete);
    f.area(kIn0, kIn0, kIn1, kIn1, kGrass, 0.02f);
    // The halfway line, 0.2 m wide at z 41. Its height of 0.03 keeps it above the grass at 0.02.
    f.box(kIn0 + 2, (kIn0 + kIn1) / 2 - 0.1f, kIn1 - 2, (kIn0 + kIn1) / 2 + 0.1f, 0.03f, kLine,
          kLine, false);
    const Color stand = kConcrete;
    const Color seats{0.6f, 0.15f, 0.12f, 1.0f};
    auto stands = [&](float x0, float z0, float x1, float z1) {
        f.box(x0, z0, x1, z1, 7.0f, stand, seats);
    };
    // The south stand is in two pieces with the 10 m tunnel, x 36 to 46, between them.
    stands(kOuter0, kOuter0, 36.0f, kIn0);
    stands(46.0f, kOuter0, kOuter1, kIn0);
    stands(kOuter0, kIn1, kOuter1, kOuter1);
    // The side stands fit between the south and north ones, which take the corners.
    stands(kOuter0, kIn0, kIn0, kIn1);
    stands(kIn1, kIn0, kOuter1, kIn1);
    f.box(36.0f, kOuter0, 46.0f, kIn0 - 4.0f, 7.0f, stand, seats, false);  // over the tunnel
    // Built on the first call and kept, so all the masts of every stadium use the same mesh.
    static const engine::Mesh mast = shapes::box({0.8f, 30.0f, 0.8f});
    static const engine::Mesh lamps = shapes::box({4.0f, 2.0f, 0.6f});
    for (auto [x, z] : {std::pair{kOuter0, kOuter0},
                        {kOuter1, kOuter0},
                        {kOuter0, kOuter1},
                        {kOuter1, kOuter1}}) {
        // Boxes are placed by their middles: the 30 m mast at 15 runs from the ground to 30, and
        // the 2 m lamp box at 31 sits on it. A new mast height needs both numbers changed.
        f.shape(mast, {x, 15.0f, z}, kSteel);
        f.shape(lamps, {x, 31.0f, z}, kWhite);
    }
    // The ball is 3.5 m from the west stand and 4 m from the north one, with its lead to the east
    // over open grass.
    f.hidingPlace(19.5f, 62.0f, 31.0f, 62.0f);
}

// An open square with the clock tower in its middle, buildings on two sides, a kiosk; a ball
// tucked into the corner behind the kiosk.
void clockSquare(BlockFurnisher& f) {
    constexpr float kTower = 34.0f;
    f.area(kLotMin, kLotMin, kLotMax, kLotMax, kStone);
    // This building takes the north-east corner, so the next one ends at z 62. Together they leave
    // a square from 3 to 62 on both axes.
    f.building(kLotMin, 62.0f, kLotMax, kLotMax, 14.0f, kHouseWindows, kHouseWalls[0],
               kHouseRoofs[0]);
    f.building(62.0f, kLotMin, kLotMax, 62.0f, 14.0f, kHouseWindows, kHouseWalls[1],
               kHouseRoofs[0]);
    f.box(27.0f, 27.0f, 35.0f, 35.0f, kTower, kStone, kStone);
    static const engine::Mesh roof = shapes::cone(6.2f, 9.0f, 4);
    static const engine::Mesh dial = shapes::cylinder(2.2f, 0.2f, 16);
    f.shape(roof, {31.0f, kTower, 31.0f}, kHouseRoofs[1]);
    // A dial on each face, the disc turned upright to face out.
    const engine::Quat alongZ = engine::Quat::euler(90.0f, 0.0f, 0.0f);
    const engine::Quat alongX = engine::Quat::euler(0.0f, 0.0f, 90.0f);
    // The tower's faces are at 27 and 35 and the dial is 0.2 thick, so a centre 0.1 m outside the
    // wall sets its back flush with the stone.
    f.shape(dial, {31.0f, kTower - 5.0f, 26.9f}, kWhite, alongZ);
    f.shape(dial, {31.0f, kTower - 5.0f, 35.1f}, kWhite, alongZ);
    f.shape(dial, {26.9f, kTower - 5.0f, 31.0f}, kWhite, alongX);
    f.shape(dial, {35.1f, kTower - 5.0f, 31.0f}, kWhite, alongX);
    f.box(46.0f, 46.0f, 50.0f, 50.0f, 3.0f, kWood, kHouseRoofs[0]);
    // The kiosk's far corner is at 50, 50 and the buildings start at 62, so the ball lies between
    // them and is reached from the south along x 55.
    f.hidingPlace(55.0f, 56.0f, 55.0f, 44.0f);
}

// A church with a spire at its south end among rows of gravestones; a ball beside the nave.
void church(BlockFurnisher& f) {
    f.area(kLotMin, kLotMin, kLotMax, kLotMax, kGrass);
    f.building(28.0f, 24.0f, 44.0f, 58.0f, 12.0f, kPlainWalls, kStone, kStone);
    // The roof starts at 12, the height of the nave's walls; the two values must change together.
    f.pitchedRoof(28.0f, 24.0f, 44.0f, 58.0f, 12.0f, 7.0f, kHouseRoofs[1]);
    f.building(29.0f, 12.0f, 43.0f, 24.0f, 24.0f, kPlainWalls, kStone, kStone);
    static const engine::Mesh spire = shapes::cone(8.5f, 18.0f, 4);
    // Stands on the 24 m tower over its middle: (29 + 43) / 2 = 36 and (12 + 24) / 2 = 18.
    f.shape(spire, {36.0f, 24.0f, 18.0f}, kHouseRoofs[1]);
    // The rows skip from z 30 to 50, and this keeps the way to the ball at z 41 clear of stones.
    for (float x : {10.0f, 15.0f, 52.0f, 58.0f, 64.0f, 70.0f})
        for (float z : {14.0f, 22.0f, 30.0f, 50.0f, 58.0f, 66.0f})
            f.box(x - 0.3f, z - 0.12f, x + 0.3f, z + 0.12f, 0.9f, kConcrete, kConcrete);
    f.hidingPlace(24.0f, 41.0f, 12.0f, 41.0f);
}

// A depot beside a water tower on four legs; a ball under the tank.
void waterTower(BlockFurnisher& f) {
    constexpr float kLegs = 22.0f;
    f.area(kLotMin, kLotMin, kLotMax, kLotMax, kGravel);
    f.building(kLotMin, 44.0f, 42.0f, kLotMax, 9.0f, kPlainWalls, f.colour(kShedWalls, 1),
               kFlatRoof);
    // The legs stand 6 m either side of 58, 22, the point the tank is centred on and the ball lies
    // at.
    for (auto [x, z] : {std::pair{52.0f, 16.0f}, {64.0f, 16.0f}, {52.0f, 28.0f}, {64.0f, 28.0f}})
        f.box(x - 0.35f, z - 0.35f, x + 0.35f, z + 0.35f, kLegs, kSteel, kSteel);
    static const engine::Mesh tank = shapes::cylinder(7.5f, 9.0f, 16);
    static const engine::Mesh cap = shapes::cone(7.8f, 3.5f, 16);
    // The tank is placed by its middle: 22 + 4.5 puts its 9 m between the leg tops and 31, where
    // the cap rests.
    f.shape(tank, {58.0f, kLegs + 4.5f, 22.0f}, kSteel);
    f.shape(cap, {58.0f, kLegs + 9.0f, 22.0f}, kFlatRoof);
    f.container(60.0f, 60.0f, 0, kContainers[0]);
    f.container(60.0f, 66.0f, 0, kContainers[1]);
    f.hidingPlace(58.0f, 22.0f, 58.0f, 10.0f);
}

}  // namespace

BlockBuild furnishBlock(BlockKind kind, engine::Vec3 corner, std::uint32_t variant) {
    BlockBuild out;
    BlockFurnisher f(out, corner, variant);
    f.slab();
    // There is no default, so a kind without a case gets only the slab. The stadium, clock square
    // and church ask for no pick or colour, so the variant changes nothing in their own choices.
    switch (kind) {
        case BlockKind::Houses:
            houses(f);
            break;
        case BlockKind::Offices:
            offices(f);
            break;
        case BlockKind::Towers:
            towers(f);
            break;
        case BlockKind::Park:
            park(f);
            break;
        case BlockKind::CarPark:
            carPark(f);
            break;
        case BlockKind::Warehouses:
            warehouses(f);
            break;
        case BlockKind::Stadium:
            stadium(f);
            break;
        case BlockKind::ClockSquare:
            clockSquare(f);
            break;
        case BlockKind::Church:
            church(f);
            break;
        case BlockKind::WaterTower:
            waterTower(f);
            break;
    }
    return out;
}
