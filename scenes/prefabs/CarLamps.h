#pragma once

#include <vector>

#include "engine/core/render/Light.h"
#include "engine/core/render/Material.h"
#include "engine/core/render/MeshRenderer.h"

class CarBody;
struct CarShape;
namespace engine {
class GameObject;
}

// A car's lamps, usable in both ways the lamp controller works: lens renderers that swap
// between the lit and the unlit material (with one headlight beam whose intensity and range
// are set), and lamp objects switched on and off (glowing lens covers with their lights).
// Every lens has its own colour (white, amber or red) that both materials take on.
struct CarLamps {
    engine::MaterialPtr lightOn, lightOff;
    // Lens renderers, all showing lightOff at first.
    std::vector<engine::MeshRenderer*> head, tail, brake, daytime, fog, reverse;
    engine::Light* beam = nullptr;  // spot light ahead of the car, off (intensity 0) at first
    // What the beam is set to for the dipped and the main beam.
    struct BeamSetting {
        float intensity, range;
    };
    BeamSetting dipped{}, main{};
    // Lamp objects, hidden at first.
    engine::GameObject* lowBeam = nullptr;   // fog lamp covers and a dipped beam
    engine::GameObject* highBeam = nullptr;  // headlamp covers and a long beam
    engine::GameObject* brakeOn = nullptr;   // brake lamp covers and a red glow
    engine::GameObject* daytimeOn = nullptr;
    engine::GameObject* reverseOn = nullptr;  // reversing lamp covers and a white glow
};

// Builds the lamps under a "Lamps" child of the car, shaped to its body: head and tail lamps
// wrap round the corners onto the end faces.
CarLamps buildCarLamps(engine::GameObject& car, const CarBody& body, const CarShape& shape);
