#pragma once

#include <array>

#include "engine/core/Math.h"

// The race circuit on the open land west of the city (x below -110), driven clockwise seen
// from above: north up the start straight, a long right-hander onto the top, south down the
// back straight through a left-right chicane, a sweeping right at the bottom, west along the
// bottom straight, a right-hand hairpin loop at the south-west corner and a left kink back
// onto the start straight. About 1.15 km a lap, 14 m of asphalt, 5 m of grass to the barriers.
namespace circuitlayout {

// Where the player's car starts, at the back of the grid, looking north (+Z).
inline constexpr engine::Vec3 kStart{-217.4f, 0.0f, -12.53f};
inline constexpr float kHalfWidth = 7.0f;
inline constexpr float kRunOff = 5.0f;  // grass between the asphalt and the barriers
// The start and finish line lies ahead of the whole grid, clear of every car standing there.
inline constexpr float kLineAhead = 30.0f;
inline constexpr int kCheckpoints = 6;
// The barrier on the city's side of the back straight leaves a way in round this point.
inline constexpr engine::Vec3 kCityGap{-130.0f, 0.0f, -100.0f};
inline constexpr float kCityGapWidth = 24.0f;

// The centre of the track in driving order, from the start line.
inline constexpr std::array<engine::Vec3, 24> kWaypoints{{
    {-217.4f, 0, -12.53f}, {-217.4f, 0, 60.0f},   {-217.0f, 0, 130.0f},  {-207.0f, 0, 178.0f},
    {-180.0f, 0, 203.0f},  {-150.0f, 0, 203.0f},  {-133.0f, 0, 180.0f},  {-130.0f, 0, 130.0f},
    {-131.0f, 0, 80.0f},   {-140.0f, 0, 50.0f},   {-156.0f, 0, 28.0f},   {-150.0f, 0, 0.0f},
    {-133.0f, 0, -28.0f},  {-130.0f, 0, -80.0f},  {-130.0f, 0, -160.0f}, {-142.0f, 0, -205.0f},
    {-185.0f, 0, -228.0f}, {-265.0f, 0, -230.0f}, {-312.0f, 0, -220.0f}, {-330.0f, 0, -188.0f},
    {-318.0f, 0, -158.0f}, {-275.0f, 0, -146.0f}, {-235.0f, 0, -128.0f}, {-218.5f, 0, -80.0f},
}};

// The opponents' places on the grid ahead of the player's car, two abreast and staggered:
// offsets from the player's start (right, ahead), m.
inline constexpr std::array<engine::Vec3, 3> kGrid{{
    {4.0f, 0, 20.0f},
    {-4.0f, 0, 14.0f},
    {4.0f, 0, 8.0f},
}};

}  // namespace circuitlayout
