#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class GameObject;
}

// Shows one of the car models under its node: the player's car ("Car"), or the opponent's
// ("OpCar") on a node with AI set. Its arrows browse the models and its confirm button keeps
// the one shown. In the garage it waits 1.5 s before showing a car.
class CarSelection : public engine::Component {
  public:
    static constexpr float kGarageWait = 1.5f;

    std::vector<engine::GameObject*> characterList;  // the node's children, gathered at start
    bool AI = false;                                 // Scene.
    bool Garage = false;                             // Scene.
    std::int32_t Index = 0;
    float sec = 0.0f;

    void start() override;
    void ToggleLeft();
    void ToggleRight();
    void ConfirmButton();

  private:
    engine::Sequence GetCars();
    void step(int by);
    void showOnly(std::int32_t index);
};
