#include "scenes/CarSetups.h"

#include <array>
#include <charconv>

#include "state/Catalogue.h"

namespace {

using engine::FrictionCurve;
using engine::SuspensionSpring;
using engine::Vec3;

// Used by car 3 alone; the other rows take kAWD.
constexpr CarDriveType kRWD = CarDriveType::RearWheelDrive;
constexpr CarDriveType kAWD = CarDriveType::FourWheelDrive;
constexpr std::int32_t kGears = 7;

// Road tyres: grip peaks at a small slip and falls off when the tyre slides or locks.
constexpr FrictionCurve kRoadForward{0.4f, 1.0f, 0.8f, 0.75f, 1.0f};
constexpr FrictionCurve kRoadSideways{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
// Wide performance tyres of the sports cars.
constexpr FrictionCurve kSportForward{0.4f, 1.1f, 0.8f, 0.8f, 1.0f};
// Cars 2 to 5 use this pair. Compared with the road tyres the peak rises from 1.0 to 1.1 and the
// sliding grip from 0.75 to 0.8, at the same slips.
constexpr FrictionCurve kSportSideways{0.2f, 1.1f, 0.5f, 0.8f, 1.0f};

// Rows in catalogue order. Body: size, box centre, centre of mass, drag, angular drag.
// Wheels: front and rear axle z, front and rear track, radius, mass, travel, spring,
// force point, forward and sideways friction.
// Drive: drive type, steer angle, steer helper, traction control, slip limit, brake torque,
// reverse torque, gears, speed unit, rev-range boundary.
const std::array<CarSetup, kCarCount> kSetups{{
    // 0 "4Door Sport": four-door sports saloon.
    {{{1.88f, 1.05f, 4.80f}, {0.0f, 0.85f, 0.0f}, {0.0f, 0.50f, 0.05f}, 0.02f, 0.5f},
     {1.45f,
      -1.40f,
      1.58f,
      1.60f,
      0.34f,
      20.0f,
      0.20f,
      {60000, 5500, 0.5f},
      0.1f,
      kRoadForward,
      kRoadSideways},
     {kAWD, 32.0f, 0.65f, 0.3f, 0.5f, 1500.0f, 400.0f, kGears, SpeedType::KPH, 1.0f}},
    // 1 "Sport SUV": high, heavy, long travel.
    {{{1.98f, 1.25f, 4.95f}, {0.0f, 1.05f, 0.0f}, {0.0f, 0.65f, 0.05f}, 0.02f, 0.5f},
     {1.50f,
      -1.45f,
      1.68f,
      1.70f,
      0.38f,
      25.0f,
      0.25f,
      {80000, 7000, 0.5f},
      0.1f,
      kRoadForward,
      kRoadSideways},
     {kAWD, 30.0f, 0.6f, 0.3f, 0.5f, 2100.0f, 500.0f, kGears, SpeedType::KPH, 1.0f}},
    // 2 "Track SUV": the heaviest car, lowered and stiffer than the Sport SUV.
    {{{2.00f, 1.20f, 5.05f}, {0.0f, 1.00f, 0.0f}, {0.0f, 0.60f, 0.05f}, 0.02f, 0.5f},
     {1.55f,
      -1.45f,
      1.70f,
      1.72f,
      0.38f,
      25.0f,
      0.22f,
      {95000, 8000, 0.5f},
      0.1f,
      kSportForward,
      kSportSideways},
     {kAWD, 30.0f, 0.6f, 0.3f, 0.5f, 2400.0f, 500.0f, kGears, SpeedType::KPH, 1.0f}},
    // 3 "Big Nose": front-engined coupé with a long bonnet, rear-wheel drive.
    {{{1.95f, 0.95f, 4.55f}, {0.0f, 0.75f, -0.1f}, {0.0f, 0.45f, -0.05f}, 0.02f, 0.5f},
     {1.35f,
      -1.30f,
      1.62f,
      1.64f,
      0.35f,
      20.0f,
      0.18f,
      {65000, 5500, 0.5f},
      0.1f,
      kSportForward,
      kSportSideways},
     {kRWD, 32.0f, 0.7f, 0.4f, 0.5f, 1550.0f, 400.0f, kGears, SpeedType::KPH, 1.0f}},
    // 4 "Super Sport": mid-engined, four-wheel drive.
    {{{2.00f, 0.90f, 4.50f}, {0.0f, 0.70f, 0.0f}, {0.0f, 0.40f, -0.15f}, 0.02f, 0.5f},
     {1.35f,
      -1.30f,
      1.68f,
      1.62f,
      0.34f,
      18.0f,
      0.16f,
      {70000, 5500, 0.5f},
      0.1f,
      kSportForward,
      kSportSideways},
     {kAWD, 32.0f, 0.7f, 0.3f, 0.5f, 1400.0f, 400.0f, kGears, SpeedType::KPH, 1.0f}},
    // 5 "Mega Sport": the fastest car, four-wheel drive, built for its downforce.
    {{{2.05f, 0.90f, 4.65f}, {0.0f, 0.70f, 0.0f}, {0.0f, 0.40f, -0.15f}, 0.02f, 0.5f},
     {1.40f,
      -1.35f,
      1.70f,
      1.64f,
      0.34f,
      18.0f,
      0.16f,
      {90000, 6500, 0.5f},
      0.1f,
      kSportForward,
      kSportSideways},
     {kAWD, 30.0f, 0.7f, 0.3f, 0.5f, 1500.0f, 400.0f, kGears, SpeedType::KPH, 1.0f}},
}};

bool validCar(int car) {
    return car >= 0 && car < kCarCount;
}

}  // namespace

// Hands out a reference into the constant table, so nothing is copied and it stays valid for the
// whole run. A number out of range gets the setup of car 0 instead of an error.
const CarSetup& carSetup(int car) {
    return kSetups[validCar(car) ? car : 0];
}

float carMass(int car) {
    const std::string_view weight = kCatalogue[validCar(car) ? car : 0].weight;
    // Stays 0 when the text does not start with a number, because from_chars then leaves it
    // untouched and its error result is not looked at.
    int kg = 0;
    // Reads digits up to the first other character: a text of 1850 kg gives 1850, but 1,850 kg
    // would give 1. The view's length ends the reading, so no terminator is needed.
    std::from_chars(weight.data(), weight.data() + weight.size(), kg);
    return static_cast<float>(kg);
}

// Works out where a wheel is fixed to the car, with y measured from the ground. Wheels 0 and 1 are
// at the front, 2 and 3 at the rear; the number is not checked, so the caller has to stay within 0
// to 3.
engine::Vec3 wheelMount(const CarSetup& setup, int wheel) {
    const WheelSetup& w = setup.wheels;
    const bool front = wheel < 2;
    const float side = (wheel % 2 == 0) ? -1.0f : 1.0f;  // even wheels on the left
    const float track = front ? w.frontTrack : w.rearTrack;
    // At rest the spring sits at its target position; the wheel centre is one radius up.
    const float restExtension = w.suspensionDistance * (1.0f - w.spring.targetPosition);
    // The track is the full distance between the left and right wheels, hence the halving. For
    // wheel 0 of car 0, x = -1.58 / 2 = -0.79, y = 0.34 + 0.10 = 0.44 and z = 1.45.
    return {side * track / 2.0f, w.radius + restExtension, front ? w.frontAxle : w.rearAxle};
}
