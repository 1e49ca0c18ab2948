#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

class CarSelection;

// A car shown in a scene without being driven: catalogue car n's model in the paint bought for
// it, with the player's plates.
engine::GameObject& buildDisplayCar(engine::Scene& scene, int carIndex,
                                    engine::GameObject* parent = nullptr);

// A node with one display car per catalogue car, of which CarSelection shows the player's
// ("Car") or, with ai set, the opponent's ("OpCar"); in the garage after its wait.
CarSelection& buildCarLineup(engine::Scene& scene, bool ai, bool garage);
