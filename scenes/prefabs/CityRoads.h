#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/render/Mesh.h"
#include "scenes/prefabs/CityBlocks.h"
#include "scenes/prefabs/MeshBuilder.h"

// The roads of a grid city. Avenues run north-south, streets east-west; every road has two
// lanes, and the roads round the edge close the grid.
struct StreetPlan {
    std::span<const float> avenueX;                    // the avenues' centre lines, west to east
    std::span<const float> streetZ;                    // the streets' centre lines, south to north
    float roadWidth = citylayout::kRoadWidth;          // kerb to kerb
    float pavementWidth = citylayout::kPavementWidth;  // of the pavement round the grid
    // Stretches of avenue that are not there (a river without a bridge): avenue a between the
    // streets s and s + 1. The streets either side still meet the avenue's ends.
    std::function<bool(int avenue, int stretch)> missing = {};
};

// One piece of road: a street between two junctions, or a junction.
struct RoadPiece {
    engine::MeshPtr mesh;  // in world coordinates
    engine::Vec3 centre;   // on the road surface
    float length = 0.0f;   // junction to junction, along the road
    bool junction = false;
    bool northSouth = false;  // an avenue's stretch (along z); else a street's (along x)
};

// The streets of a grid city: two-lane roads with edge lines, a dashed centre line and zebra
// crossings before every junction, lying on the ground at y = 0, and the raised pavement round
// the outside of the grid. Each street between two junctions, and each junction, is a mesh of
// its own, so the street lamps nearest to it are the ones that light it.
struct Streets {
    std::vector<RoadPiece> pieces;
    MeshBuilder outerPavement;
    std::vector<SolidBox> kerbs;      // the outer pavement's
    std::vector<engine::Vec3> lamps;  // the heads of the street lamps
};

Streets layStreets(const StreetPlan& plan);

inline constexpr float kLampHeight = 7.0f;
