#pragma once

namespace engine {

// Frame and step timing as components see it.
struct Time {
    static constexpr float kFixedStep = 0.02f;
    // A frame longer than this is treated as this long, so a stall cannot run hundreds of steps.
    static constexpr float kMaxFrameTime = 0.1f;

    float timeScale = 1.0f;
    // Scaled frame time in a frame update; the fixed step inside a physics step.
    float deltaTime = 0.0f;
    float fixedDeltaTime = kFixedStep;
    float unscaledDeltaTime = 0.0f;
    // Scaled frame time smoothed over the last frames; falls towards 0 while time is frozen.
    float smoothDeltaTime = kFixedStep;
    double time = 0.0;          // scaled time since the world began
    double unscaledTime = 0.0;  // real time since the world began
    double fixedTime = 0.0;
    long frameCount = 0;  // index of the current frame, or of the last one between frames
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

}  // namespace engine
