#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

// The garage's show room on its own, without the main menu or the shop: the car the player
// drives on its stand and the display camera turning around it. Reached by name.
inline constexpr const char* kShowRoomScene = "show-room";

void buildShowRoomScene(engine::Scene& scene);
void registerShowRoomScene(engine::World& world);
