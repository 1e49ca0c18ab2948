/*
 * Works out upgrade offers from a car's stored figures without changing any key. The shop calls
 * the same functions to show an offer and to sell it, so both follow one set of rounding and price
 * rules.
 */
#include "menus/GarageOffers.h"

#include <charconv>
#include <string>

#include "engine/core/KeyStore.h"
#include "engine/core/NumberFormat.h"
#include "state/Keys.h"

namespace garage {

std::int32_t wholeNumberIn(const std::string& text) {
    std::int32_t value = 0;
    // On text without leading digits, or a number too large, from_chars leaves value at 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::int32_t upgradePrice(std::int32_t basePrice, int car, std::int32_t bought) {
    // Car 2 with one engine upgrade bought pays (1 + 1) * (150 * 2 + 800) = 2200 for the next.
    return (bought + 1) * (kPricePerCarIndex * car + basePrice);
}

EngineOffer engineOffer(const engine::KeyStore& keys, int car) {
    EngineOffer offer;
    offer.bought = keys.getInt(keys::carEngine(car));
    float h = static_cast<float>(wholeNumberIn(keys.getString(keys::carHPd(car))));
    offer.hp = engine::roundToInt(h * kEngineGain);
    offer.hpGain = engine::roundToInt(h * kEngineGain - h);
    float t = keys.getFloat(keys::carTQ(car));
    offer.torque = engine::roundToInt(t * kEngineGain);
    offer.torqueGain = engine::roundToInt(t * kEngineGain - t);
    offer.price = upgradePrice(kEngineBasePrice, car, offer.bought);
    return offer;
}

float roundedTopSpeed(const engine::KeyStore& keys, int car) {
    return engine::roundHalfEven(keys.getFloat(keys::carTop(car)));
}

bool imperialUnits(const engine::KeyStore& keys) {
    return keys.getInt(keys::Metrics) != 0;
}

TopSpeedOffer topSpeedOffer(const engine::KeyStore& keys, int car) {
    TopSpeedOffer offer;
    offer.bought = keys.getInt(keys::carTopSpd(car));
    offer.imperial = imperialUnits(keys);
    float units = offer.imperial ? kMphPerKph : 1.0f;
    float top = roundedTopSpeed(keys, car);
    offer.speed = engine::roundToInt(top * kTopSpeedGain * units);
    // Measured from the speed already rounded: 200 km/h gives 204.4, shown as 204 with a gain of
    // 4.
    offer.gain = engine::roundToInt(static_cast<float>(offer.speed) - top * units);
    offer.price = upgradePrice(kTopSpeedBasePrice, car, offer.bought);
    return offer;
}

float offeredKph(const TopSpeedOffer& offer) {
    auto speed = static_cast<float>(offer.speed);
    return offer.imperial ? speed * units::kKphPerMetrePerSecond / units::kMphPerMetrePerSecond
                          : speed;
}

}  // namespace garage
