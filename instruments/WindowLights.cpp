/*
 * Moves the glow one step per frame toward its day or night target; clamping to exactly 0 or 1
 * lets the equality test end the fade and leave the material alone.
 */
#include "instruments/WindowLights.h"

#include <algorithm>

#include "engine/core/KeyStore.h"
#include "instruments/StreetLight.h"
#include "state/Keys.h"

void WindowLights::update() {
    if (!Windows) return;
    const float hour = keys().getFloat(keys::TimeOfDay);
    const bool night = hour > StreetLight::kDusk || hour < StreetLight::kDawn;
    const float target = night ? 1.0f : 0.0f;
    if (lit_ == target) return;
    lit_ = night ? std::min(1.0f, lit_ + kFadePerFrame) : std::max(0.0f, lit_ - kFadePerFrame);
    Windows->emission = {nightGlow.r * lit_, nightGlow.g * lit_, nightGlow.b * lit_, 1.0f};
}
