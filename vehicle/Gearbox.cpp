/*
 * Turns selector and cruise buttons into blackboard keys and indicator colours. The state lives in
 * the keys, not in the component, so each handler reads the current value before switching it. The
 * three position buttons share one path, which also cancels cruise control.
 */
#include "vehicle/Gearbox.h"

#include <string_view>

#include "engine/core/KeyStore.h"
#include "engine/core/Math.h"
#include "engine/core/ui/Image.h"
#include "state/Keys.h"
#include "state/SpeedUnits.h"

namespace {

constexpr std::string_view kLevelStartKeys[] = {
    keys::Drive,      keys::Sport, keys::Acc,        keys::Brk,          keys::Revs,
    keys::CarSpeed,   keys::Gear,  keys::tachInside, keys::ReverseL,     keys::Neutral,
    keys::NeutralRev, keys::HandB, keys::CruiseC,    keys::CruiseCSpeed,
};

// Sport is left out because it is independent of the position: changing position must not repaint
// its light.
constexpr int kPositionIndicators[] = {Gearbox::kDriveIndicator, Gearbox::kReverseIndicator,
                                       Gearbox::kNeutralIndicator};

}  // namespace

void Gearbox::start() {
    // The deletion has to come first, since "Drive" is among the deleted keys and Drive() writes
    // it again.
    DeleteKeys();
    Drive();
}

std::span<const std::string_view> Gearbox::LevelStartKeys() {
    return kLevelStartKeys;
}

void Gearbox::DeleteKeys() {
    for (std::string_view key : kLevelStartKeys) keys().deleteKey(key);
}

void Gearbox::Drive() {
    selectPosition(GearPosition::Drive, kDriveIndicator);
}

void Gearbox::Reverse() {
    selectPosition(GearPosition::Reverse, kReverseIndicator);
}

void Gearbox::Neutral() {
    selectPosition(GearPosition::Neutral, kNeutralIndicator);
}

void Gearbox::selectPosition(GearPosition position, int litIndicator) {
    keys().setInt(keys::Drive, static_cast<std::int32_t>(position));
    keys().setInt(keys::ReverseL, position == GearPosition::Reverse ? 1 : 0);
    for (int indicator : kPositionIndicators)
        paint(Gears[indicator],
              indicator == litIndicator ? engine::Color::green() : engine::Color::white());
    // Cruise control holds only in drive, and even pressing D again releases it.
    CruiseC(true);
}

void Gearbox::Sport() {
    bool on = keys().getInt(keys::Sport) != 0;
    keys().setInt(keys::Sport, on ? 0 : 1);
    paint(Gears[kSportIndicator], on ? engine::Color::white() : engine::Color::red());
}

// The key holds m/s, so it is converted first: 7 m/s is 25.2 km/h and passes, 6.5 m/s is 23.4 km/h
// and does not.
bool Gearbox::cruiseMayEngage() const {
    return keys().getFloat(keys::CarSpeed) * units::kKphPerMetrePerSecond > kCruiseMinimumKph &&
           keys().getInt(keys::Drive) == static_cast<std::int32_t>(GearPosition::Drive);
}

void Gearbox::CruiseC(bool off) {
    std::int32_t c = keys().getInt(keys::CruiseC);
    if (!off && c == 0 && cruiseMayEngage()) {
        paint(CruiseControl, engine::Color::green());
        // The speed to hold is stored in m/s, before the switch goes on.
        keys().setFloat(keys::CruiseCSpeed, keys().getFloat(keys::CarSpeed));
        keys().setInt(keys::CruiseC, 1);
        return;
    }
    // Reached by a cancel request or by a second press of the button. With cruise control already
    // off, nothing is written or repainted.
    if (c == 1) {
        paint(CruiseControl, engine::Color::white());
        keys().setInt(keys::CruiseC, 0);
    }
}

void Gearbox::paint(engine::Image* image, const engine::Color& color) {
    if (image) image->color = color;
}
