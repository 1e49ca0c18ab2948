/*
 * Four buttons share one toggle, which flips a key between 0 and 1 and recolours the matching icon
 * if there is one.
 */
#include "vehicle/LightsController.h"

#include "engine/core/KeyStore.h"
#include "engine/core/Math.h"
#include "engine/core/ui/Image.h"
#include "state/Keys.h"

void LightsController::start() {
    for (std::string_view key : {keys::DayTime, keys::LowBeam, keys::HighBeam, keys::Hazards})
        keys().deleteKey(key);
    // Daytime toggles rather than sets, so the keys must be cleared first: a 1 left from an
    // earlier level would be switched off here.
    Daytime();
}

void LightsController::Daytime() {
    toggle(keys::DayTime, kDaytimeIcon, engine::Color::green());
}

void LightsController::LowBeam() {
    toggle(keys::LowBeam, kLowBeamIcon, engine::Color::green());
}

void LightsController::HighBeam() {
    toggle(keys::HighBeam, kHighBeamIcon, engine::Color::blue());
}

void LightsController::Hazards() {
    toggle(keys::Hazards, kHazardsIcon, engine::Color::green());
}

void LightsController::toggle(std::string_view key, int icon, const engine::Color& onColor) {
    const bool on = keys().getInt(key) == 1;
    keys().setInt(key, on ? 0 : 1);
    if (Lights[icon]) Lights[icon]->color = on ? engine::Color::white() : onColor;
}
