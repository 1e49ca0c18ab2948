#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

// Build index 1: the main menu with the garage.
inline constexpr int kMainMenuSceneIndex = 1;
inline constexpr const char* kMainMenuScene = "main-menu";

void buildMainMenuScene(engine::Scene& scene);
void registerMainMenuScene(engine::World& world);
