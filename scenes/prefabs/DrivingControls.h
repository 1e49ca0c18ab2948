#pragma once

#include <array>

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
class TouchWheel;
}  // namespace engine

class AccAndBrakes;
class BrakeFade;
class BrakeSqueak;
class CarUserControl;
class Fuel;
class Gearbox;
class SmoothSteering;

// What the player drives with in a level: the on-screen controls and the driver components
// on the car. The world needs the input service and the UI event routing installed.
struct DrivingControls {
    engine::GameObject* canvas = nullptr;

    // Pedals, bottom right: gas at the edge, brake beside it, handbrake above the brake.
    AccAndBrakes* pedals = nullptr;
    engine::Button* gas = nullptr;
    engine::Button* brake = nullptr;
    engine::Button* handbrake = nullptr;

    // Gear selector, a column at the right; its buttons' images are the position lamps.
    Gearbox* gearbox = nullptr;
    engine::Button* drive = nullptr;
    engine::Button* reverse = nullptr;
    engine::Button* neutral = nullptr;
    engine::Button* sport = nullptr;
    engine::Button* cruise = nullptr;

    // Steering set 0: two arrows at the lower left. Set 1: a steering wheel there instead.
    std::array<engine::GameObject*, 2> steeringSets{};
    SmoothSteering* steering = nullptr;
    engine::Button* steerLeft = nullptr;
    engine::Button* steerRight = nullptr;
    engine::TouchWheel* wheel = nullptr;

    engine::Image* fuelGauge = nullptr;
    engine::Image* brakeLamp = nullptr;
    engine::Text* gearReadout = nullptr;
    engine::Button* roof = nullptr;

    // On the car.
    CarUserControl* driver = nullptr;
    Fuel* fuel = nullptr;
    BrakeFade* brakeFade = nullptr;
    BrakeSqueak* brakeSqueak = nullptr;
};

// Builds the controls for the player's car (catalogue index carIndex) and dresses the car
// with its driver components, steering wheel, speed read-out and, where the model has them,
// active wing and removable roof.
DrivingControls buildDrivingControls(engine::Scene& scene, engine::GameObject& car, int carIndex);
