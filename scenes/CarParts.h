#pragma once

#include <array>

namespace engine {
class Button;
class GameObject;
class Light;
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

// The player's car's suspension tuning, lamps, paint, plate and sticker, and the interface
// that works them: the lamp switches, the ride-height buttons and the mirror button.
struct CarParts {
    // On the car.
    RealisticSuspension* suspension = nullptr;
    engine::GameObject* body = nullptr;  // the visible body, raised by the air suspension
    AirSuspension* air = nullptr;
    Lights* lamps = nullptr;
    engine::Light* beam = nullptr;
    CarColor* paint = nullptr;
    NumberPlate* plate = nullptr;
    Sticker* sticker = nullptr;

    // On their own canvas.
    engine::GameObject* canvas = nullptr;
    LightsController* switches = nullptr;
    // Daytime running lamps, low beam, high beam, hazards.
    std::array<engine::Button*, 4> lampButtons{};
    RideHeight* rideHeight = nullptr;
    engine::Button* lower = nullptr;
    engine::Button* raise = nullptr;
    mirror* mirrorSwitch = nullptr;
    engine::Button* mirrorButton = nullptr;
    engine::GameObject* rearView = nullptr;  // the mirror's picture, hidden at first
};

// Dresses the player's car (catalogue index carIndex) with its parts and builds their
// controls.
CarParts buildCarParts(engine::Scene& scene, engine::GameObject& car, int carIndex);
