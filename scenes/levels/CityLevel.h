#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

// Scene 3, the city: a grid of two-lane streets with pavements, lamps and junctions round
// thirty blocks (terraces, offices, glass towers on plazas, parks, car parks, warehouses, a
// stadium, the clock tower square, a church with a spire, a water tower), more than twenty
// hiding places for the hide-and-seek balls, the speed-limit sign near the start, and the
// missions' controller (LevelCityScript) in the driving-level frame.
//
// West of x = -110 lies the track race's circuit (scenes/prefabs/RaceCircuit) with its
// checkpoints and its grid of opponents, whose back the player's car takes at
// (-217.4, 0, -12.53) when the track race is played; the laps panel waits over the screen
// then. The city missions hide the opponents.
inline constexpr int kCitySceneIndex = 3;
inline constexpr const char* kCityScene = "city";

void buildCity(engine::Scene& scene);
void registerCity(engine::World& world);
