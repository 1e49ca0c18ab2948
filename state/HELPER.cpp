/*
 * Copies the component's fields into the key store at start; the opponent's car is written even
 * when Apply is off.
 */
#include "state/HELPER.h"

#include "engine/core/KeyStore.h"
#include "state/Keys.h"

void HELPER::start() {
    if (Apply) applyPlayerCar();
    if (AIApply) keys().setInt(keys::OpCar, Aicar);
}

void HELPER::applyPlayerCar() {
    engine::KeyStore& store = keys();
    store.setInt(keys::Car, CurrentCar);
    // CurrentCar also picks the keys: with 3, the fuel goes to "FuelCar3".
    store.setFloat(keys::fuelCar(CurrentCar), CarFuel);
    store.setInt(keys::carColor(CurrentCar), CarPaint);
    if (PowerApply) {
        store.setFloat(keys::carHP(CurrentCar), CarHorsePower);
        store.setFloat(keys::carDownF(CurrentCar), CarDownForce);
    }
    store.setInt(keys::Metrics, Metrics);
}
