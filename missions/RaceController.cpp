/*
 * Switches the computer cars' drivers off at the start, then polls the stored start flag each
 * frame and switches them on when it reads 1.
 */
#include "missions/RaceController.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "state/Keys.h"
#include "vehicle/CircuitDriver.h"

void RaceController::start() {
    // A 1 left from an earlier race would release the cars in the first update.
    keys().setInt(keys::RaceStart, 0);
    AIcars = gameObject().scene().findAllWithTag("AIcar");
    switchDrivers(false);
}

void RaceController::update() {
    if (TestStart) keys().setInt(keys::RaceStart, 1);
    if (RaceStarted || keys().getInt(keys::RaceStart) != 1) return;
    switchDrivers(true);
    RaceStarted = true;
}

void RaceController::switchDrivers(bool on) {
    for (engine::GameObject* car : AIcars)
        if (auto* driver = car->getComponent<CircuitDriver>()) driver->setEnabled(on);
}
