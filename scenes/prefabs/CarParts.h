#pragma once

#include <array>

#include "scenes/prefabs/CarModels.h"

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

class AirSuspension;
class CarColor;
class Lights;
class LightsController;
class NumberPlate;
class RealisticSuspension;
class RideHeight;
class Sticker;
class mirror;

// The player's car's look and parts: its model, suspension tuning, lamps, paint, plates and
// sticker, and the interface that works them: the lamp switches, the ride-height buttons and
// the mirror button.
struct CarParts {
    // On the car.
    CarModel model;
    RealisticSuspension* suspension = nullptr;
    // Everything of the model the springs carry (all but the wheels and calipers), which
    // the air suspension raises.
    engine::GameObject* body = nullptr;
    AirSuspension* air = nullptr;
    Lights* lamps = nullptr;
    CarColor* paint = nullptr;
    std::array<NumberPlate*, 2> plates{};  // front, rear
    Sticker* sticker = nullptr;

    // On their own canvas.
    engine::GameObject* canvas = nullptr;
    LightsController* switches = nullptr;
    // Daytime running lamps, low beam, high beam, hazards.
    std::array<engine::Button*, 4> lampButtons{};
    RideHeight* rideHeight = nullptr;
    engine::Button* lower = nullptr;
    engine::Button* raise = nullptr;
    // One button shows the interior mirror and, on the screen, what it sees.
    engine::Button* mirrorButton = nullptr;
    std::array<mirror*, 2> mirrors{};
    engine::GameObject* rearView = nullptr;  // the mirror's picture on the screen
};

// Lamp objects for these cars' models, lamp materials and the beam for the others.
bool usesLampObjects(int carIndex);

// Dresses the player's car (catalogue index carIndex) with its model and parts and builds
// their controls.
CarParts buildCarParts(engine::Scene& scene, engine::GameObject& car, int carIndex);
