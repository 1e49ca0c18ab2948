/*
 * Seeds the key store the first time it runs: while the Start key reads 0, the catalogue, fuel,
 * prices and coins are written and the key becomes 1. Later starts skip that block and only switch
 * the object off.
 */
#include "state/StartSet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "state/Catalogue.h"
#include "state/CoinBalance.h"
#include "state/Keys.h"

void StartSet::start() {
    engine::KeyStore& store = keys();
    if (store.getInt(keys::Start) == 0) {
        writeCatalogue();
        fillTanks();
        for (int n = 0; n < kCarCount; ++n) store.setInt(keys::carPrice(n), kCatalogue[n].price);
        coins::add(store, kStartCoins);
        // Set after the seeding: left at 0, the next start would add the starting coins a second
        // time.
        store.setInt(keys::Start, 1);
    }
    if (store.getInt(keys::Start) == 1) gameObject().setActive(false);
}

void StartSet::writeCatalogue() {
    engine::KeyStore& store = keys();
    for (int n = 0; n < kCarCount; ++n) store.setString(keys::carName(n), kCatalogue[n].name);
    for (int n = 0; n < kCarCount; ++n) {
        store.setString(keys::carHPd(n), kCatalogue[n].hpDisplayed);
        // This key takes the torque field; the torque figure for display goes under carTQ.
        store.setFloat(keys::carHP(n), kCatalogue[n].torque);
        store.setFloat(keys::carDownF(n), kCatalogue[n].downForce);
    }
    for (int n = 0; n < kCarCount; ++n) store.setFloat(keys::carTop(n), kCatalogue[n].topSpeed);
    for (int n = 0; n < kCarCount; ++n)
        store.setFloat(keys::carTQ(n), kCatalogue[n].torqueDisplayed);
    for (int n = 0; n < kCarCount; ++n) store.setString(keys::carW(n), kCatalogue[n].weight);
}

void StartSet::fillTanks() {
    // There are only six cars: a larger scene value must not fill tanks of cars that do not exist.
    const int cars = std::clamp<std::int32_t>(NumberOfCars, 0, kCarCount);
    // With NumberOfCars at 9 the loop fills cars 0 to 5; a negative value fills none.
    for (int n = 0; n < cars; ++n) keys().setFloat(keys::fuelCar(n), kStartFuel);
}
