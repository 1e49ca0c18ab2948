#pragma once

// How the car's engine loop is played for the drive model's revs (0 idle to 1 at the limit) and
// gas (0 to 1): the pitch rises with the revs, the loudness with both.
struct EngineTone {
    float pitch;
    float volume;

    static constexpr float kIdlePitch = 0.8f;
    static constexpr float kLimitPitch = 3.2f;
    // A little extra pitch under load, as a working engine sounds harder than a coasting one.
    static constexpr float kLoadPitch = 0.08f;
    static constexpr float kIdleVolume = 0.35f;

    // Inputs outside 0 to 1 (or not numbers) are clamped.
    static EngineTone at(float revs, float gas);
};
