#pragma once

// One physics step's controls of a car, in the terms of the drive model's Move. Every field
// starts released (0), so a driver writes only what it uses.
struct DriveInput {
    float steering = 0.0f;  // -1 full left to 1 full right
    float accel = 0.0f;     // gas, 0 to 1
    // The reverse demand, -1 full reverse to 0. The player's controls pass their signed gas
    // here as well as in accel: positive drives forward, negative reverses.
    float footbrake = 0.0f;
    // The service brake, 0 to 1: the front wheels, and from 0.8 up the rear wheels too.
    float handbrake = 0.0f;
    float parkingbrake = 0.0f;  // 0 to 1; anything above 0 locks the rear wheels
};
