#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The six cars the garage sells, as the first run writes them into the key store.
// Later the garage and the fuel system change single keys; nothing writes this table again.
struct CarSpec {
    std::string_view name;         // "CarName" + n
    std::string_view hpDisplayed;  // "CarHPd" + n: horsepower shown to the player
    float torque;                  // "CarHP" + n: the drive model's total torque
    float downForce;               // "CarDownF" + n
    float topSpeed;                // "CarTop" + n, km/h
    float torqueDisplayed;         // "CarTQ" + n
    std::string_view weight;       // "CarW" + n, kg as text
    std::int32_t price;            // "CarPrice" + n
};

inline constexpr int kCarCount = 6;
// A "CarPrice" + n of this value marks a car the player owns.
inline constexpr std::int32_t kOwnedCarPrice = 595959;
// Fuel every car's tank holds after the first run, on the 0 to 10 scale.
inline constexpr float kStartFuel = 8.0f;
inline constexpr std::int32_t kStartCoins = 10000;

inline constexpr std::array<CarSpec, kCarCount> kCatalogue{{
    {"4Door Sport", "375", 4000, 180, 260, 354, "1585", kOwnedCarPrice},
    {"Sport SUV", "650", 4000, 459, 305, 627, "2200", 55000},
    {"Track SUV", "717", 4100, 490, 305, 645, "2500", 90000},
    {"Big Nose", "622", 3900, 380, 319, 516, "1620", 125000},
    {"Super Sport", "710", 4200, 470, 305, 568, "1437", 190000},
    {"Mega Sport", "770", 4200, 489, 360, 531, "1526", 250000},
}};
