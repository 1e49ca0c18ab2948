#pragma once

#include <cstdint>

// What one Move of the drive model did, for whoever shows or records the car: the player's
// car publishes it to the dashboard keys.
struct DriveStep {
    float speed = 0.0f;        // m/s, as the speed cap and cruise control saw it (before the cap)
    float revs = 0.0f;         // Revs() after the step
    std::int32_t gear = 0;     // m_GearNum after the step
    bool downshifted = false;  // the step changed down a gear
};
