#pragma once

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

class CarMenu;

// The shop's widgets on the menu's canvas, wired to the shop:
//   "Shop" (the shop panel, its animator the shop's `menu`) with the car's figures top left,
//   the price, buy and select button and the showcase button at the bottom, the back button
//   top right, the four panel buttons down the right edge (and their greyed twins for a car
//   not owned), and the four purchase panels "EnginePanel", "TopSpeedPanel", "FuelPanel" and
//   "PaintPanel" beside them;
//   "Arrows" (the browsing arrows "ArrowLeft" and "ArrowRight"), hidden.
// Everything starts closed.
struct ShopWidgets {
    engine::GameObject* view = nullptr;
    engine::GameObject* arrows = nullptr;
    engine::Button* back = nullptr;
};

ShopWidgets buildShopPanels(engine::Scene& scene, engine::GameObject& canvas, CarMenu& shop);
