/*
 * Turns the stored revs and speed into a bar fill and a whole number each frame. The unit factor
 * is picked in start and reused, so a change of unit shows only once SetMetrics runs again.
 */
#include "instruments/RevTach.h"

#include <algorithm>
#include <string>

#include "engine/core/KeyStore.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "state/Keys.h"

namespace {
constexpr float kRevTop = 10.0f;
constexpr float kRevFloor = 1.0f;
constexpr float kReadoutMovesAbove = 0.5f;  // m/s
}  // namespace

void RevTach::start() {
    RevMax = kRevTop;
    SetMetrics();
}

void RevTach::SetMetrics() {
    MetricsMultiplyer = keys().getInt(keys::Metrics) != 0 ? units::kMphPerMetrePerSecond
                                                          : units::kKphPerMetrePerSecond;
}

void RevTach::update() {
    float revs = keys().getFloat(keys::Revs) * kRevTop;
    // A revs fraction of 0.65 gives 6.5 and a fill of 0.65; 0.05 gives 0.5, which is raised to 1,
    // a fill of 0.1.
    Rev = std::min(revs > kRevFloor ? revs : kRevFloor, RevMax);
    if (RevLoad) RevLoad->setFillAmount(Rev / kRevTop);
    if (!Speed) return;
    float s = keys().getFloat(keys::CarSpeed);
    Speed->text =
        s > kReadoutMovesAbove ? std::to_string(engine::roundToInt(s * MetricsMultiplyer)) : "0";
}
