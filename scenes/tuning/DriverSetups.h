#pragma once

#include "engine/core/Math.h"

// What the driver's kit of each catalogue car looks like: tank, brakes and the cockpit and
// body parts the car model has. Positions are in the car's own frame (+Z forward).
struct DriverSetup {
    float gasTank;          // litres
    float fuelConsumption;  // tank units (0 to 10) per second with the gas held
    float fadeResist;       // brake heat (km/h x seconds) at which the brakes are fully faded
    engine::Vec3 steeringWheel;
    engine::Vec3 speedo;
    bool hasWing;
    bool hasRoof;
};

// The kit of catalogue car n (0 to 5); other values give car 0.
const DriverSetup& driverSetup(int car);
