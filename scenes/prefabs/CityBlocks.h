#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/prefabs/MeshBuilder.h"
#include "scenes/tuning/CityLayout.h"

// A solid the car collides with: an axis-aligned box in world space.
struct SolidBox {
    engine::Vec3 centre;
    engine::Vec3 size;
};

// Where a ball of the hide-and-seek missions may lie, and a clear spot about ten metres
// away from which a car driving straight at it touches it.
struct HidingPlace {
    engine::Vec3 ball;
    engine::Vec3 leadIn;
};

// Everything one city block adds: its raised pavement and ground, buildings, props, the
// solids behind them, its hiding places and the windows that light up at night.
struct BlockBuild {
    MeshBuilder scenery;  // pavements, floors, walls, roofs and props, in vertex colours
    MeshBuilder windows;  // the glass of every window, drawn in its own material
    std::vector<SolidBox> solids;
    std::vector<HidingPlace> places;
};

// Furnishes the block of the given kind whose south-west kerb corner is at corner, a square
// of citylayout::kBlockSize. variant mirrors the layout and picks heights and colours.
BlockBuild furnishBlock(citylayout::BlockKind kind, engine::Vec3 corner, std::uint32_t variant);

// The pavements' top and their kerbs' face, round the blocks and the city alike.
inline constexpr engine::Color kPavement{0.62f, 0.61f, 0.58f, 1.0f};
inline constexpr engine::Color kKerbSide{0.48f, 0.48f, 0.47f, 1.0f};

// Heights a ball floats at over the ground it lies on, and the size of its trigger.
inline constexpr float kBallHeight = 0.9f;
inline constexpr float kBallRadius = 0.55f;
inline constexpr float kBallReach = 1.6f;
