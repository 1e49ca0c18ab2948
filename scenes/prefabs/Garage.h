#pragma once

#include <array>

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

class CarMenu;
class DisplayCamera;
class GarageSelector;

// The garage of the main-menu scene: the show room with the car on its stand, the display
// camera turning around it, and the shop on the menu's canvas, closed until the main menu
// opens it. The main menu links itself to the shop (shop->mm) and the shop to itself.
struct Garage {
    CarMenu* shop = nullptr;
    GarageSelector* selector = nullptr;
    DisplayCamera* camera = nullptr;       // on the camera's pivot
    engine::GameObject* view = nullptr;    // the shop's panel
    engine::GameObject* arrows = nullptr;  // the browsing arrows
    engine::Button* back = nullptr;        // leaves the shop
};

Garage buildGarage(engine::Scene& scene, engine::GameObject* canvas);
