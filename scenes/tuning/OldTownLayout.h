#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

// The plan of the exploration city (scene 4), an old town inside its wall, west to east along
// +X and south to north along +Z. Narrow streets of two lanes of 3 m, pavements of 2 m, and
// blocks of about fifty metres. A river crosses the town from west to east between the two
// quay streets; four of the six avenues cross it on bridges, the other two end at the quays.
// The ring roads run along the inside of the town wall, so every street ends at a junction.
namespace oldtown {

inline constexpr std::array<float, 6> kAvenueX = {-140.0f, -85.0f, -30.0f, 25.0f, 80.0f, 140.0f};
inline constexpr std::array<float, 6> kStreetZ = {-130.0f, -75.0f, -22.0f, 22.0f, 75.0f, 130.0f};
inline constexpr int kColumns = static_cast<int>(kAvenueX.size()) - 1;
inline constexpr int kRows = static_cast<int>(kStreetZ.size()) - 1;

inline constexpr float kRoadWidth = 6.0f;  // kerb to kerb
inline constexpr float kHalfRoad = kRoadWidth / 2.0f;
inline constexpr float kPavementWidth = 2.0f;

// The river runs in the row of blocks between the quay streets, kStreetZ[2] and kStreetZ[3].
inline constexpr int kRiverRow = 2;
inline constexpr std::array<bool, kAvenueX.size()> kBridged = {true,  false, true,
                                                               false, true,  true};
inline constexpr float kQuayWidth = 2.5f;    // the pavement along the river, kerb to parapet
inline constexpr float kWaterLevel = -4.0f;  // the quay walls drop to it
inline constexpr float kRiverHalfWidth =
    kStreetZ[3] - kHalfRoad - kQuayWidth;  // parapet to parapet

// The town wall stands behind the pavement round the ring roads.
inline constexpr float kWallWest = kAvenueX.front() - kHalfRoad - kPavementWidth;
inline constexpr float kWallEast = kAvenueX.back() + kHalfRoad + kPavementWidth;
inline constexpr float kWallSouth = kStreetZ.front() - kHalfRoad - kPavementWidth;
inline constexpr float kWallNorth = kStreetZ.back() + kHalfRoad + kPavementWidth;

// The player starts south of the river on the avenue of the old bridge, in the lane going
// north, the bridge and the market square ahead.
inline constexpr engine::Vec3 kStart{kAvenueX[2] + kHalfRoad / 2.0f, 0.0f, -62.0f};
inline constexpr float kStartYaw = 0.0f;

enum class BlockKind : std::uint8_t {
    Gables,      // tall narrow houses round a courtyard, their gables to the street
    Square,      // the market square: town hall, maypole, Marian column, fountain, stalls
    Church,      // the church with its two onion-domed towers among the graves
    Park,        // lawns, a pond, gravel paths and a round temple on columns
    BeerGarden,  // chestnut trees over long tables, the inn and its brewhouse
    River,       // the river row: quays, water and bridges (built apart from the blocks)
};

// kBlocks[row][column], row 0 the southernmost, column 0 the westernmost.
inline constexpr std::array<std::array<BlockKind, kColumns>, kRows> kBlocks = {{
    {BlockKind::Park, BlockKind::Gables, BlockKind::Gables, BlockKind::Gables, BlockKind::Gables},
    {BlockKind::Park, BlockKind::Gables, BlockKind::Gables, BlockKind::Gables,
     BlockKind::BeerGarden},
    {BlockKind::River, BlockKind::River, BlockKind::River, BlockKind::River, BlockKind::River},
    {BlockKind::Gables, BlockKind::Gables, BlockKind::Square, BlockKind::Gables, BlockKind::Gables},
    {BlockKind::Gables, BlockKind::Church, BlockKind::Gables, BlockKind::Gables, BlockKind::Gables},
}};

// A speed camera beside a road: on avenue or street `road` (an index into kAvenueX or
// kStreetZ), at `along` on the other axis; its post stands on the side of `side` (+1 east of an
// avenue or north of a street, -1 the other side).
struct CameraSpot {
    bool onAvenue;
    int road;
    float along;
    float side;
};
inline constexpr std::array<CameraSpot, 8> kCameras = {{
    {true, 2, 8.0f, 1.0f},       // on the old bridge, before the square
    {false, 2, -70.0f, -1.0f},   // the south quay
    {false, 3, 105.0f, 1.0f},    // the north quay by the beer garden's bridge
    {false, 0, 45.0f, 1.0f},     // the southern ring
    {true, 3, 95.0f, -1.0f},     // north of the square
    {true, 0, -50.0f, 1.0f},     // the western ring
    {false, 4, -118.0f, -1.0f},  // behind the church
    {true, 5, 110.0f, -1.0f},    // the eastern ring
}};

// The south-west corner of a block, at kerb height zero, and its size kerb to kerb.
engine::Vec3 blockCorner(int column, int row);
engine::Vec3 blockSize(int column, int row);
// A whole number that tells blocks of one kind apart (layout mirrored, heights, colours).
std::uint32_t blockVariant(int column, int row);

}  // namespace oldtown
