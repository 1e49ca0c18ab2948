#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

// The race circuit alone on an open field, in the frame every driving level shares: the
// player's car at the back of the grid, the opponents ahead of it, the checkpoints and the
// race controller. Nothing starts the race: writing "RaceStart" = 1 releases the opponents.
// For trying the circuit and its drivers before it joins the city.
inline constexpr const char* kCircuitTestScene = "test-circuit";
// The same with the race under way from the first frame and the player's car driven round
// by the computer driver as an autopilot: the pack seen from within, hands off.
inline constexpr const char* kCircuitAutopilotScene = "test-circuit-autopilot";

void buildCircuitTestTrack(engine::Scene& scene, bool autopilot = false);
void registerCircuitTestTrack(engine::World& world);
