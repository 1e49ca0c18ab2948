#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/WheelCollider.h"
#include "vehicle/CarController.h"

// How each catalogue car is put together: its body, its wheels and the drive model's scene
// values. Power, downforce and top speed come from the catalogue keys at run time; the mass
// is the catalogue weight. All positions are in the car's own frame: origin on the ground
// under the middle of the car when it rests on its springs, +Z forward, +X right.

struct BodySetup {
    engine::Vec3 size;    // collision box, m
    engine::Vec3 centre;  // centre of the collision box
    engine::Vec3 centreOfMass;
    float drag;  // linear damping per second: rolling and air resistance
    float angularDrag;
};

struct WheelSetup {
    float frontAxle;   // z of the front wheels
    float rearAxle;    // z of the rear wheels
    float frontTrack;  // distance between the front wheels' centres
    float rearTrack;
    float radius;
    float mass;
    float suspensionDistance;
    engine::SuspensionSpring spring;
    float forceAppPointDistance;
    engine::FrictionCurve forwardFriction;
    engine::FrictionCurve sidewaysFriction;
};

struct DriveSetup {
    CarDriveType driveType;
    float maximumSteerAngle;
    float steerHelper;
    float tractionControl;
    float slipLimit;
    float brakeTorque;    // per wheel at full brake input
    float reverseTorque;  // per wheel at full reverse input
    std::int32_t gears;
    SpeedType speedType;
    float revRangeBoundary;
};

struct CarSetup {
    BodySetup body;
    WheelSetup wheels;
    DriveSetup drive;
};

// The set-up of catalogue car n (0 to 5); other values give car 0.
const CarSetup& carSetup(int car);
// The car's mass in kg: its catalogue weight.
float carMass(int car);
// Where the top of wheel i's suspension travel sits (0 and 1 front left and right, 2 and 3
// rear left and right), so that the wheel touches the ground when the car rests.
engine::Vec3 wheelMount(const CarSetup& setup, int wheel);
