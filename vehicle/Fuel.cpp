#include "vehicle/Fuel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Time.h"
#include "engine/core/ui/Image.h"
#include "state/Keys.h"
#include "vehicle/DriverSeat.h"

void Fuel::start() {
    keys().deleteKey(keys::Consumption);
    keys().deleteKey(keys::FuelLeft);
    FuelMax = kFullTank;
    FuelMin = 0.0f;
    FuelQ = keys().getFloat(keys::fuelCar(CurrentCar));
    // An empty tank is reported by the first step, not here.
    if (FuelQ > 0.0f) {
        keys().setInt(keys::Fuel, 1);
        StartFuel = litres(FuelQ);
    }
}

// Free-revving in neutral leaves "Acc" at 0, so it costs nothing. Another driver at the
// wheel burns fuel while its foot is on the gas, forwards or in reverse.
bool Fuel::burning() const {
    if (const auto* seat = gameObject().getComponent<DriverSeat>(); seat && !seat->playerDrives())
        return seat->lastInput().accel > 0.0f || seat->lastInput().footbrake < 0.0f;
    std::int32_t acc = keys().getInt(keys::Acc);
    return acc == 1 || acc == -1 || keys().getInt(keys::CruiseC) == 1;
}

void Fuel::fixedUpdate() {
    if (burning()) FuelQ -= FuelConsumption * time().deltaTime;
    saveLevel();
    FuelQ = std::max(std::min(FuelQ, FuelMax), FuelMin);
    showGauge();
    keys().setFloat(keys::FuelLeft, litres(FuelQ));
}

// The saved level keeps its last positive value: it never reaches 0 through driving.
void Fuel::saveLevel() {
    if (FuelQ > 0.0f) {
        keys().setFloat(keys::fuelCar(CurrentCar), FuelQ);
        float used = StartFuel - litres(FuelQ);
        if (used > 0.0f) keys().setFloat(keys::Consumption, used);
    } else {
        keys().setInt(keys::Fuel, 0);
    }
}

void Fuel::showGauge() {
    if (FuelLoad) FuelLoad->setFillAmount(FuelQ / kFullTank);
    bool inside = keys().getInt(keys::tachInside) == 1;
    for (engine::GameObject* bg : Bg)
        if (bg) bg->setActive(!inside);
}
