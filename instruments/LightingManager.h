#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Light;
}
class LightingPreset;

// The game clock of a level with a day-night cycle, and the light it gives: the ambient
// colour and the sun's colour and angle. The clock is kept in the key store, so the next
// level goes on from the same time unless it asks for a fresh start.
class LightingManager : public engine::Component {
  public:
    static constexpr float kHoursPerDay = 24.0f;
    static constexpr float kMinutesPerHour = 60.0f;

    // ---- Set in the scene ----
    engine::Light* DirectionalLight = nullptr;     // the sun; may be absent
    std::shared_ptr<const LightingPreset> Preset;  // without it the cycle does nothing
    float TimeSpeed = 0.0f;                        // game hours per second
    bool ResTime = false;                          // forget the stored clock when the scene starts
    std::int32_t TimeSet = 0;                      // hour to start at when no time is stored

    // ---- Kept by the clock ----
    float TimeOfDay = 0.0f;     // hours, 0 to below 24
    float MinutesOfDay = 0.0f;  // minutes of the hour, 0 to below 60

    void RestartTime();
    // timePercent: the fraction of the day, 0 to 1.
    void UpdateLighting(float timePercent);

    void start() override;
    void update() override;
};
