#include "vehicle/BrakeFade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Time.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/ui/Image.h"
#include "state/Keys.h"
#include "state/SpeedUnits.h"
#include "vehicle/DriverSeat.h"

namespace {

// A tint channel as the renderer stores it: a whole byte value, halves to even.
float channel(float value) {
    return static_cast<float>(engine::roundToInt(value)) / BrakeFade::kFullChannel;
}

}  // namespace

float BrakeFade::fade() const {
    return (speed / 100.0f) * (seconds * 100.0f);
}

float BrakeFade::calculateFade() const {
    return std::min(fade(), fadeResist);
}

// Without a positive resistance the fade would divide by zero and poison the
// brake torque.
float BrakeFade::normalized() const {
    return fadeResistValid() ? calculateFade() / fadeResist : 0.0f;
}

bool BrakeFade::fadeResistValid() const {
    return fadeResist > 0.0f && std::isfinite(fadeResist);
}

void BrakeFade::start() {
    if (!fadeResistValid())
        log().error(
            "BrakeFade: fadeResist must be a positive number; the brakes "
            "will not fade");
}

void BrakeFade::update() {
    float carSpeed = keys().getFloat(keys::CarSpeed);
    std::int32_t brake = keys().getInt(keys::Brk);
    // Another driver at the wheel heats the brakes with its own foot.
    if (const auto* seat = gameObject().getComponent<DriverSeat>(); seat && !seat->playerDrives())
        brake = seat->lastInput().handbrake > 0.0f ? 1 : 0;
    spd = carSpeed * units::kKphPerMetrePerSecond;
    // Braking below the heating speed neither heats nor cools.
    if (seconds > 0.0f && brake <= 0)
        seconds = std::max(0.0f, seconds - kCoolingRate * time().deltaTime);
    if (brake >= 1 && spd > kHeatingKph) {
        seconds += time().deltaTime;
        speed = carSpeed * units::kKphPerMetrePerSecond;
    }
    keys().setFloat(keys::BrkFade, normalized());
    brakeColor();
}

void BrakeFade::brakeColor() {
    brkCol = kFullChannel - normalized() * kFullChannel;
    engine::Color tint{1.0f, channel(brkCol), channel(brkCol), 1.0f};
    for (engine::MeshRenderer* part : brakes)
        if (part) part->setColor(tint);
    if (brkDisplay) brkDisplay->color = tint;
}
