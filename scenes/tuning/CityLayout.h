#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"

// The street plan of the city level (scene 3), west to east along +X and south to north
// along +Z. Avenues run north-south, streets east-west; every road has two lanes and a
// pavement on each side, and the roads round the edge close the grid, so every street ends
// at a junction. Between the roads lie blocks of 82 m square, each furnished as its kind says.
//
// The player starts on the second avenue at (-0.72, 0, -12.53), looking north. The ground
// west of kCircuitEdgeX (all of it, north to south) is kept free of the city for the track
// race, whose start line is at (-217.4, 0, -12.53).
namespace citylayout {

inline constexpr std::array<float, 6> kAvenueX = {-92.5f, -2.5f, 87.5f, 177.5f, 267.5f, 357.5f};
inline constexpr std::array<float, 7> kStreetZ = {-240.0f, -150.0f, -60.0f, 30.0f,
                                                  120.0f,  210.0f,  300.0f};
inline constexpr int kColumns = static_cast<int>(kAvenueX.size()) - 1;
inline constexpr int kRows = static_cast<int>(kStreetZ.size()) - 1;

inline constexpr float kRoadWidth = 8.0f;  // kerb to kerb: two lanes of 4 m
inline constexpr float kLaneWidth = kRoadWidth / 2.0f;
inline constexpr float kPavementWidth = 3.0f;
inline constexpr float kKerbHeight = 0.15f;
// A block between two avenues and two streets, kerb to kerb, pavements included.
inline constexpr float kBlockSize = 90.0f - kRoadWidth;

inline constexpr engine::Vec3 kStart{-0.72f, 0.0f, -12.53f};
inline constexpr float kCircuitEdgeX = -110.0f;
inline constexpr engine::Vec3 kCircuitStart{-217.4f, 0.0f, -12.53f};
// The speed-limit sign on the pavement right of the start, facing the car.
inline constexpr engine::Vec3 kSpeedSign{3.4f, 0.0f, 12.0f};

enum class BlockKind : std::uint8_t {
    Houses,       // terraces round a courtyard of gardens, driveways into it
    Offices,      // two office buildings and a dead-end service alley between them
    Towers,       // a glass tower on a podium, a plaza, a loading bay at the back
    Park,         // trees, paths and a pond
    CarPark,      // parked cars in bays behind a hedge
    Warehouses,   // two sheds and a yard of stacked containers
    Stadium,      // stands round a pitch, one tunnel in
    ClockSquare,  // the clock tower on an open square
    Church,       // a church with a spire among gravestones
    WaterTower,   // a water tower on legs beside a depot
};

// kBlocks[row][column], row 0 the southernmost, column 0 the westernmost.
inline constexpr std::array<std::array<BlockKind, kColumns>, kRows> kBlocks = {{
    {BlockKind::Houses, BlockKind::Houses, BlockKind::Park, BlockKind::Warehouses,
     BlockKind::Houses},
    {BlockKind::Houses, BlockKind::Stadium, BlockKind::CarPark, BlockKind::Warehouses,
     BlockKind::WaterTower},
    {BlockKind::CarPark, BlockKind::Offices, BlockKind::Offices, BlockKind::Towers,
     BlockKind::Warehouses},
    {BlockKind::Park, BlockKind::Towers, BlockKind::ClockSquare, BlockKind::Towers,
     BlockKind::Offices},
    {BlockKind::Houses, BlockKind::Offices, BlockKind::Towers, BlockKind::Offices,
     BlockKind::CarPark},
    {BlockKind::Houses, BlockKind::Houses, BlockKind::Park, BlockKind::Church, BlockKind::Houses},
}};

// The south-west corner of a block, at kerb height zero.
engine::Vec3 blockCorner(int column, int row);
// A whole number that tells blocks of one kind apart (layout mirrored, heights, colours).
std::uint32_t blockVariant(int column, int row);

}  // namespace citylayout
