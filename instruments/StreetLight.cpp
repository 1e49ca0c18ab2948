#include "instruments/StreetLight.h"

#include <algorithm>

#include "engine/core/KeyStore.h"
#include "engine/core/render/Light.h"
#include "state/Keys.h"

void StreetLight::update() {
    if (!Lamp) return;
    float hour = keys().getFloat(keys::TimeOfDay);
    bool night = hour > kDusk || hour < kDawn;
    if (night && Lamp->intensity < intensity) {
        Lamp->intensity += kFadePerFrame;
    } else if (!night && Lamp->intensity > 0.0f) {
        // A light gives no negative light: the last step of the fade stops at 0.
        Lamp->intensity = std::max(0.0f, Lamp->intensity - kFadePerFrame);
    }
}
