#pragma once

namespace engine {
class Scene;
class World;
}  // namespace engine

// Build index 0: the intro clip over the whole screen, then the main menu.
inline constexpr int kIntroSceneIndex = 0;
inline constexpr const char* kIntroScene = "intro";

void buildIntroScene(engine::Scene& scene);
void registerIntroScene(engine::World& world);
