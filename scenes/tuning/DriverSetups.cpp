#include "scenes/tuning/DriverSetups.h"

#include <array>

namespace {

// A full tank lasts a little over eight minutes of gas at 0.02 units a second.
constexpr float kConsumption = 0.02f;
// Two seconds of braking from 150 km/h fade the brakes by about a quarter.
constexpr float kFadeResist = 600.0f;

constexpr std::array<DriverSetup, 6> kSetups{{
    {65.0f, kConsumption, kFadeResist, {-0.37f, 1.0f, 0.35f}, {-0.2f, 1.05f, 0.55f}, false, false},
    {80.0f, kConsumption, kFadeResist, {-0.38f, 1.25f, 0.4f}, {-0.2f, 1.3f, 0.6f}, false, false},
    {85.0f, kConsumption, kFadeResist, {-0.38f, 1.25f, 0.4f}, {-0.2f, 1.3f, 0.6f}, false, true},
    {70.0f, kConsumption, kFadeResist, {-0.36f, 0.95f, 0.1f}, {-0.2f, 1.0f, 0.3f}, false, true},
    {75.0f, kConsumption, kFadeResist, {-0.36f, 0.9f, 0.2f}, {-0.2f, 0.95f, 0.4f}, true, false},
    {80.0f, kConsumption, kFadeResist, {-0.36f, 0.9f, 0.2f}, {-0.2f, 0.95f, 0.4f}, true, false},
}};

}  // namespace

const DriverSetup& driverSetup(int car) {
    return car >= 0 && car < static_cast<int>(kSetups.size()) ? kSetups[car] : kSetups[0];
}
