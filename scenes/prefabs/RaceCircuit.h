#pragma once

#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class RaceCheckPoint;
class RaceController;
class WaypointCircuit;

// The track race's circuit west of the city (scenes/tuning/CircuitLayout), ready to go into
// the city in one call, or into any scene with flat ground at height 0:
//   - the asphalt with a chequered start and finish line, red and white kerbs on the bends,
//     white edge lines on the straights, and tyre-wall barriers ("Barriers") behind a strip
//     of grass, open on the city's side of the back straight to let a car in from the city;
//   - "Circuit", the WaypointCircuit that the computer drivers follow;
//   - the checkpoints "CheckPoint1" to "CheckPoint6" (RaceCheckPoint triggers across the track,
//     in driving order, the last on the start line);
//   - "CarAiSet", the opponents on the grid ahead of the player's car, each a computer car (tag
//     "AIcar") with a CircuitDriver: the stage's opponent ("OpCar") first, then the next two
//     cars of the catalogue, each in its own colour;
//   - "RaceController", which holds the opponents until "RaceStart" is 1.
// The player's car is not part of it: it starts at the back of the grid at
// circuitlayout::kStart, looking north. The grass and the ground are the scene's.
struct RaceCircuit {
    WaypointCircuit* circuit = nullptr;
    std::vector<RaceCheckPoint*> checkpoints;
    engine::GameObject* carAiSet = nullptr;
    std::vector<engine::GameObject*> opponents;
    RaceController* controller = nullptr;
};

RaceCircuit buildRaceCircuit(engine::Scene& scene);
