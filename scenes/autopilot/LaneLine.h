#pragma once

#include <vector>

#include "engine/core/Math.h"

// How a car keeps to its lane through a grid of streets.
struct LaneStyle {
    float lane;        // from the road's centre line to the middle of the right-hand lane, m
    float turnRadius;  // of the arc through a turn, m
};

// The line a car follows through a list of junctions (their middles, on the ground), keeping
// to the right: along the lane on the straight and round an arc through every turn, a point
// each metre. A left turn goes round the far side of the junction and a right turn round its
// middle, so the car clears the kerb on the inside of both. route[0] is the junction the car
// comes from: the line starts at `start` and ends in the lane at the last junction.
std::vector<engine::Vec3> laneLine(engine::Vec3 start, const std::vector<engine::Vec3>& route,
                                   LaneStyle style);
