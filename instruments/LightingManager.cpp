/*
 * Advances a day clock each frame, lights the scene from it and writes it back to the key store.
 * start picks the clock up from the store, or from TimeSet when the stored hour is 0. Without a
 * Preset neither clock nor light moves.
 */
#include "instruments/LightingManager.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Time.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/RenderSettings.h"
#include "instruments/LightingPreset.h"
#include "state/Keys.h"

namespace {
// The sun points straight down at noon and lies on the horizon at 06:00 and 18:00.
constexpr float kSunPitchAtMidnight = -90.0f;
constexpr float kSunYaw = 170.0f;
}  // namespace

void LightingManager::start() {
    // Must run before the read below; after it, the old time would still be taken.
    if (ResTime) RestartTime();
    float stored = keys().getFloat(keys::TimeOfDay);
    if (stored == 0.0f) {
        TimeOfDay = static_cast<float>(TimeSet);
        MinutesOfDay = 0.0f;
    } else {
        TimeOfDay = stored;
        MinutesOfDay = keys().getFloat(keys::MinutesOfDay);
    }
}

void LightingManager::RestartTime() {
    keys().deleteKey(keys::TimeOfDay);
    keys().deleteKey(keys::MinutesOfDay);
}

void LightingManager::update() {
    if (!Preset) return;
    float dt = time().deltaTime;
    // Wraps past midnight: 23.9 plus 0.2 gives 24.1, kept as 0.1.
    TimeOfDay = std::fmod(TimeOfDay + TimeSpeed * dt, kHoursPerDay);
    MinutesOfDay = std::fmod(MinutesOfDay + TimeSpeed * kMinutesPerHour * dt, kMinutesPerHour);
    UpdateLighting(TimeOfDay / kHoursPerDay);
    keys().setFloat(keys::TimeOfDay, TimeOfDay);
    keys().setFloat(keys::MinutesOfDay, MinutesOfDay);
}

void LightingManager::UpdateLighting(float timePercent) {
    if (!Preset) return;
    engine::renderSettings(world()).ambientColor = Preset->AmbientColor.evaluate(timePercent);
    if (!DirectionalLight) return;
    DirectionalLight->color = Preset->DirectionalColor.evaluate(timePercent);
    // A quarter of the day gives 90 - 90 = 0 degrees of pitch, half a day gives 90.
    DirectionalLight->transform().setLocalEulerAngles(
        {timePercent * 360.0f + kSunPitchAtMidnight, kSunYaw, 0.0f});
}
