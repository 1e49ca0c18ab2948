#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

// Scene 4, the exploration city: an old Bavarian town inside its wall, with narrow streets
// between tall gabled houses, the market square with its town hall and maypole, the church
// with two onion domes, a park and a beer garden, and a river crossed by four bridges. Every
// street between two junctions carries a road sensor (under "trackSensors", shown in the
// mission), eight speed cameras watch for more than 55 km/h, and the mission "SPEED LIMIT"
// (BavarianCity) counts the streets driven.
inline constexpr int kExplorationCityIndex = 4;
inline constexpr const char* kExplorationCity = "bavarian-city";

void buildExplorationCity(engine::Scene& scene);
void registerExplorationCity(engine::World& world);
