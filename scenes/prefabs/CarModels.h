#pragma once

#include <array>
#include <vector>

#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/TextMesh.h"
#include "scenes/prefabs/CarLamps.h"

namespace engine {
class GameObject;
}

// The look of a catalogue car, built by code onto the car's object. Parts, all children of
// the car unless said otherwise (left/right as the driver sees them):
//   "Body", "Glass", "Roof" (painted; a car with a removable roof can hide "Roof"),
//   "Wing" (cars 2, 4 and 5), "MirrorLeft", "MirrorRight", "SteeringWheel",
//   "Mirror" (the interior mirror with "MirrorCamera" drawing into the render texture
//   "mirror"; hidden, so drawing nothing, until the mirror button shows it),
//   "PlateFront" and "PlateRear" each with a "PlateText" label, "Sticker" (a label on the
//   right-hand side), and the lamps under "Lamps" (see CarLamps): lenses "HeadLamp_L/_R",
//   "TailLamp_*", "BrakeLamp_*", "DayLamp_*", "FogLamp_*", "ReverseLamp_*", the beam "Beam",
//   and the lamp objects "LowBeamOn", "HighBeamOn", "BrakeOn", "DayTimeOn", "ReverseOn".
// Parts that stay with the wheels when a body rises on its suspension: "Caliper0" to
// "Caliper3", and on each visible wheel "WheelMesh0" to "WheelMesh3" (front left, front
// right, rear left, rear right) the tyre with children "Rim" and "BrakeDisc".
struct CarModel {
    std::vector<engine::MeshRenderer*> paint;   // body panels, for the paint colour
    std::vector<engine::MeshRenderer*> brakes;  // discs and calipers, for the brake heat tint
    CarLamps lamps;
    std::array<engine::TextMesh*, 2> plates{};  // front, rear
    engine::TextMesh* sticker = nullptr;
    engine::GameObject* mirror = nullptr;
    engine::GameObject* steeringWheel = nullptr;
    engine::GameObject* wing = nullptr;  // null on cars without one
    engine::GameObject* roof = nullptr;
    bool removableRoof = false;
};

// Farther than this from a camera a car draws its far model: the body, windows, wheels and
// door mirrors cut coarser, the small parts (brakes, exhausts, steering wheel) left out.
// There the car is a few dozen pixels long and those parts are a pixel or two.
inline constexpr float kCarFarModelFrom = 25.0f;

// Where the driver's eyes are in catalogue car n's frame: behind and above its steering wheel,
// under its roof. The cockpit view looks from here.
engine::Vec3 driverEye(int carIndex);

// Dresses catalogue car n (0 to 5). The visible wheels "WheelMesh0" to "WheelMesh3" are used
// where the car already has them and made, resting on the ground, where it has not (a car
// shown in the garage).
CarModel buildCarModel(engine::GameObject& car, int carIndex);
