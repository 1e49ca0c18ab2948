#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The garage's car browser: shows one car, made from its template, at the spawn point, and
// replaces it with the next or the previous car. The shop reads Index to show that car's data.
class GarageSelector : public engine::Component {
  public:
    // Builds one car's show model in the scene and returns its root object.
    using CarTemplate = std::function<engine::GameObject&(engine::Scene&)>;

    std::vector<CarTemplate> characterList;       // one per car index. Scene.
    std::int32_t Index = 0;                       // the car on show
    engine::GameObject* spawnPosition = nullptr;  // its pose is the car's. Scene.
    engine::GameObject* instan = nullptr;         // the car on show

    void start() override;
    void ToggleLeft();
    void ToggleRight();
    void ConfirmButton();

  private:
    void step(int by);
    void spawn();
};
