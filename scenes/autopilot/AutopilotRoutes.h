#pragma once

#include <vector>

#include "engine/core/Math.h"

// The roads the autopilot drives, from the levels' own plans, each a closed line for a
// computer driver (the last point joins the first) that starts where the stage puts the car.
namespace autopilotroutes {

// The city (scene 3): clockwise round the eastern blocks on the outer streets, from the
// start on the second avenue: long straights, four right-hand corners.
std::vector<engine::Vec3> cityLoop();
// The old town (scene 4): every stretch of road between two junctions at least once, in the
// right-hand lane, from the start on the third avenue.
std::vector<engine::Vec3> oldTownTour();
// The off-road mountain (scene 5): the dirt track from the plateau up the main summit.
std::vector<engine::Vec3> mountainTrack();

}  // namespace autopilotroutes
