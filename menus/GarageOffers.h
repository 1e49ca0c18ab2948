#pragma once

#include <cstdint>
#include <string>

#include "state/SpeedUnits.h"

namespace engine {
class KeyStore;
}

// What the garage's upgrades cost and give, from the car's keys as they stand. The shop
// shows these offers and each purchase takes the offer of its own moment.
namespace garage {

inline constexpr float kEngineGain = 1.056f;      // displayed horsepower and torque
inline constexpr float kDriveTorqueGain = 1.04f;  // the drive model's torque
inline constexpr float kDownForceGain = 1.02f;    // the drive model's downforce
inline constexpr float kTopSpeedGain = 1.022f;
inline constexpr std::int32_t kEngineBasePrice = 800;
inline constexpr std::int32_t kTopSpeedBasePrice = 600;
inline constexpr std::int32_t kPricePerCarIndex = 150;  // dearer cars cost more to upgrade
// Miles per hour per km/h, as the trip computer converts.
inline constexpr float kMphPerKph = units::kMphPerMetrePerSecond / units::kKphPerMetrePerSecond;

struct EngineOffer {
    std::int32_t bought = 0;  // upgrades already bought, 0 to 6
    std::int32_t hp = 0, hpGain = 0;
    std::int32_t torque = 0, torqueGain = 0;
    std::int32_t price = 0;
};

struct TopSpeedOffer {
    std::int32_t bought = 0;
    std::int32_t speed = 0, gain = 0;  // in the unit shown
    bool imperial = false;             // shown in miles per hour
    std::int32_t price = 0;
};

// A figure stored as decimal integer text ("CarHPd", "CarW"); 0 when the text is none.
std::int32_t wholeNumberIn(const std::string& text);
// The k-th upgrade (k from 1) costs k times the first.
std::int32_t upgradePrice(std::int32_t basePrice, int car, std::int32_t bought);
EngineOffer engineOffer(const engine::KeyStore& keys, int car);
// The car's top speed in whole km/h.
float roundedTopSpeed(const engine::KeyStore& keys, int car);
TopSpeedOffer topSpeedOffer(const engine::KeyStore& keys, int car);
// The offered top speed back in km/h, as the drive model reads it.
float offeredKph(const TopSpeedOffer& offer);
bool imperialUnits(const engine::KeyStore& keys);

}  // namespace garage
