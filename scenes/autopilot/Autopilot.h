#pragma once

#include <string>

#include "scenes/autopilot/AutopilotStage.h"

namespace engine {
class Scene;
}

// The autopilot: a computer driver in the seat of the player's car (through DriverSeat, as
// any driver), playing the stage honestly: the car's own physics, the level's own triggers,
// no teleporting. It knows the stage's roads from the level's plan:
//   - drag race: revs against the brakes, launches at "GO" and holds its lane to the finish
//     (DragLauncher);
//   - free roam, fuel burner, lightning fast: laps a loop of the city's outer streets, free
//     roam under the city's 80 km/h;
//   - hide and seek: to each ball in play over the ground a DriveGrid plans, into its block
//     and back out to the road (BallHunter), never fast;
//   - track race: the race circuit's racing line, released by the countdown as the
//     opponents are;
//   - speed limit (the old town explored): every stretch of road, under the cameras' 55 km/h;
//   - highest point (off-road): up the mountain's track as far as the minute allows.
// The player's controls stay on the car, out of the seat, and the chase camera follows it.
//
// Engages in the scene that is running, once it has started; returns why it could not (no
// player car, a stage it has no roads for), or nothing.
std::string engageAutopilot(engine::Scene& scene, AutopilotStage stage);
