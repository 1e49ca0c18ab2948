/*
 * Holds a constant table of body, wheel and drive figures and answers lookups into it by car
 * index. A car's mass is not in the table: it is read from the weight text of the catalogue entry
 * with the same index, so the two tables must keep the same order. Both lookups fall back to car 0
 * when the index is out of range. Wheel mounting points are worked out from whichever set-up the
 * caller passes in, and no state is kept between calls.
 */
#include "scenes/tuning/CarSetups.h"

#include <array>
#include <charconv>

#include "state/Catalogue.h"

namespace {

using engine::FrictionCurve;
using engine::SuspensionSpring;
using engine::Vec3;

constexpr CarDriveType kRWD = CarDriveType::RearWheelDrive;
constexpr CarDriveType kAWD = CarDriveType::FourWheelDrive;
// Shared by all the rows below, so a change here alters the gear count of every car.
constexpr std::int32_t kGears = 7;

// Road tyres: grip peaks at a small slip and falls off when the tyre slides or locks.
constexpr FrictionCurve kRoadForward{0.4f, 1.0f, 0.8f, 0.75f, 1.0f};
// Differs from the forward curve only in its first and third values, 0.2 and 0.5 against 0.4 and
// 0.8.
constexpr FrictionCurve kRoadSideways{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
// Wide performance tyres of the sports cars.
constexpr FrictionCurve kSportForward{0.4f, 1.1f, 0.8f, 0.8f, 1.0f};
// The sport curves differ from the road ones only in their second and fourth values: 1.1 against
// 1.0, and 0.8 against 0.75.
constexpr FrictionCurve kSportSideways{0.2f, 1.1f, 0.5f, 0.8f, 1.0f};

// One row per catalogue car, in catalogue order.
// clang-format off
const std::array<CarSetup, kCarCount> kSetups{{
    // 0 "4Door Sport": four-door sports saloon.
    {.body = {.size = {1.88f, 1.05f, 4.80f}, .centre = {0, 0.85f, 0}, .centreOfMass = {0, 0.50f, 0.05f},
              .drag = 0.01f, .angularDrag = 0.5f},
     .wheels = {.frontAxle = 1.45f, .rearAxle = -1.40f, .frontTrack = 1.58f, .rearTrack = 1.60f,
                .radius = 0.34f, .mass = 20, .suspensionDistance = 0.20f, .spring = {60000, 5500, 0.5f},
                .forceAppPointDistance = 0.1f, .forwardFriction = kRoadForward, .sidewaysFriction = kRoadSideways},
     .drive = {.driveType = kAWD, .maximumSteerAngle = 32, .steerHelper = 0.65f, .tractionControl = 0.3f,
               .slipLimit = 0.5f, .brakeTorque = 1500, .reverseTorque = 400, .gears = kGears,
               .speedType = SpeedType::KPH, .revRangeBoundary = 1}},
    // 1 "Sport SUV": high, heavy, long travel.
    {.body = {.size = {1.98f, 1.25f, 4.95f}, .centre = {0, 1.05f, 0}, .centreOfMass = {0, 0.65f, 0.05f},
              .drag = 0.01f, .angularDrag = 0.5f},
     .wheels = {.frontAxle = 1.50f, .rearAxle = -1.45f, .frontTrack = 1.68f, .rearTrack = 1.70f,
                .radius = 0.36f, .mass = 25, .suspensionDistance = 0.25f, .spring = {80000, 7000, 0.5f},
                .forceAppPointDistance = 0.1f, .forwardFriction = kRoadForward, .sidewaysFriction = kRoadSideways},
     .drive = {.driveType = kAWD, .maximumSteerAngle = 30, .steerHelper = 0.6f, .tractionControl = 0.3f,
               .slipLimit = 0.5f, .brakeTorque = 2100, .reverseTorque = 500, .gears = kGears,
               .speedType = SpeedType::KPH, .revRangeBoundary = 1}},
    // 2 "Track SUV": the heaviest car, lowered and stiffer than the Sport SUV.
    {.body = {.size = {2.00f, 1.20f, 5.05f}, .centre = {0, 1.00f, 0}, .centreOfMass = {0, 0.60f, 0.05f},
              .drag = 0.01f, .angularDrag = 0.5f},
     .wheels = {.frontAxle = 1.55f, .rearAxle = -1.45f, .frontTrack = 1.70f, .rearTrack = 1.72f,
                .radius = 0.36f, .mass = 25, .suspensionDistance = 0.22f, .spring = {95000, 8000, 0.5f},
                .forceAppPointDistance = 0.1f, .forwardFriction = kSportForward, .sidewaysFriction = kSportSideways},
     .drive = {.driveType = kAWD, .maximumSteerAngle = 30, .steerHelper = 0.6f, .tractionControl = 0.3f,
               .slipLimit = 0.5f, .brakeTorque = 2400, .reverseTorque = 500, .gears = kGears,
               .speedType = SpeedType::KPH, .revRangeBoundary = 1}},
    // 3 "Big Nose": front-engined coupé with a long bonnet, rear-wheel drive.
    {.body = {.size = {1.95f, 0.95f, 4.55f}, .centre = {0, 0.75f, -0.1f}, .centreOfMass = {0, 0.45f, -0.05f},
              .drag = 0.01f, .angularDrag = 0.5f},
     .wheels = {.frontAxle = 1.35f, .rearAxle = -1.30f, .frontTrack = 1.62f, .rearTrack = 1.64f,
                .radius = 0.35f, .mass = 20, .suspensionDistance = 0.18f, .spring = {65000, 5500, 0.5f},
                .forceAppPointDistance = 0.1f, .forwardFriction = kSportForward, .sidewaysFriction = kSportSideways},
     .drive = {.driveType = kRWD, .maximumSteerAngle = 32, .steerHelper = 0.7f, .tractionControl = 0.4f,
               .slipLimit = 0.5f, .brakeTorque = 1550, .reverseTorque = 400, .gears = kGears,
               .speedType = SpeedType::KPH, .revRangeBoundary = 1}},
    // 4 "Super Sport": mid-engined, four-wheel drive.
    {.body = {.size = {2.00f, 0.90f, 4.50f}, .centre = {0, 0.70f, 0}, .centreOfMass = {0, 0.40f, -0.15f},
              .drag = 0.01f, .angularDrag = 0.5f},
     .wheels = {.frontAxle = 1.35f, .rearAxle = -1.30f, .frontTrack = 1.68f, .rearTrack = 1.62f,
                .radius = 0.34f, .mass = 18, .suspensionDistance = 0.16f, .spring = {70000, 5500, 0.5f},
                .forceAppPointDistance = 0.1f, .forwardFriction = kSportForward, .sidewaysFriction = kSportSideways},
     .drive = {.driveType = kAWD, .maximumSteerAngle = 32, .steerHelper = 0.7f, .tractionControl = 0.3f,
               .slipLimit = 0.5f, .brakeTorque = 1400, .reverseTorque = 400, .gears = kGears,
               .speedType = SpeedType::KPH, .revRangeBoundary = 1}},
    // 5 "Mega Sport": the fastest car, four-wheel drive, built for its downforce.
    {.body = {.size = {2.05f, 0.90f, 4.65f}, .centre = {0, 0.70f, 0}, .centreOfMass = {0, 0.40f, -0.15f},
              .drag = 0.01f, .angularDrag = 0.5f},
     .wheels = {.frontAxle = 1.40f, .rearAxle = -1.35f, .frontTrack = 1.70f, .rearTrack = 1.64f,
                .radius = 0.33f, .mass = 18, .suspensionDistance = 0.16f, .spring = {90000, 6500, 0.5f},
                .forceAppPointDistance = 0.1f, .forwardFriction = kSportForward, .sidewaysFriction = kSportSideways},
     .drive = {.driveType = kAWD, .maximumSteerAngle = 30, .steerHelper = 0.7f, .tractionControl = 0.3f,
               .slipLimit = 0.5f, .brakeTorque = 1500, .reverseTorque = 400, .gears = kGears,
               .speedType = SpeedType::KPH, .revRangeBoundary = 1}},
}};
// clang-format on

bool validCar(int car) {
    // Both ends are checked because indexing the tables with [] does no range check of its own; a
    // negative index must be caught here too.
    return car >= 0 && car < kCarCount;
}

}  // namespace

// The reference is to a row of the constant table, so it stays valid for the whole run and costs
// no copy. The table's size is fixed by kCarCount: if that grows without a new row, the code still
// compiles and the added car gets a default-initialised set-up.
const CarSetup& carSetup(int car) {
    return kSetups[validCar(car) ? car : 0];
}

// Parses the digits at the start of the weight text and stops at the first other character, so
// "1500 kg" would give 1500 and "1,500 kg" only 1. Leading spaces are not skipped.
float carMass(int car) {
    const std::string_view weight = kCatalogue[validCar(car) ? car : 0].weight;
    // Stays 0 when the text does not begin with a number or the number overflows an int, since
    // from_chars leaves its output untouched on failure; the mass is then 0.
    int kg = 0;
    std::from_chars(weight.data(), weight.data() + weight.size(), kg);
    return static_cast<float>(kg);
}

// Expects wheels numbered 0 front left, 1 front right, 2 rear left, 3 rear right. The result is
// relative to the car, with x to the right, y up from the ground and z forward. The height is
// chosen so that a wheel whose spring is at its target position just touches y = 0.
engine::Vec3 wheelMount(const CarSetup& setup, int wheel) {
    const WheelSetup& w = setup.wheels;
    const bool front = wheel < 2;
    const float side = (wheel % 2 == 0) ? -1.0f : 1.0f;  // even wheels on the left
    const float track = front ? w.frontTrack : w.rearTrack;
    // At rest the spring sits at its target position; the wheel centre is one radius up.
    const float restExtension = w.suspensionDistance * (1.0f - w.spring.targetPosition);
    // For car 0, wheel 0 gets x = -1.58/2 = -0.79, y = 0.34 + 0.20 * (1 - 0.5) = 0.44 and z =
    // 1.45; wheel 3 gets 0.80, 0.44 and -1.40. The rear axle's offset is already negative in the
    // table, so it needs no sign change here.
    return {side * track / 2.0f, w.radius + restExtension, front ? w.frontAxle : w.rearAxle};
}
