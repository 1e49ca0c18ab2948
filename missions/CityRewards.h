#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// How the city missions turn a finished run into XP and coins, and the lines of the result
// panel that show it. All arithmetic is single precision in the order the formulas are written;
// whole numbers are rounded to the nearest, halves to the even neighbour.
namespace cityrewards {

// A mission's base rewards and the reference value of its multiplier.
struct Base {
    std::int32_t XPstart;
    std::int32_t moneyStart;
    std::int32_t timeRew;
};

struct Result {
    std::string title;
    std::array<std::string, 3> left;   // time, XP, coins
    std::array<std::string, 3> right;  // mission multiplier, car multiplier, penalty
    std::int32_t XP = 0;
    std::int32_t money = 0;  // coins before the multipliers
    float fastBonus = 0.0f;
    float carBonus = 0.0f;
    std::int32_t total = 0;  // after the multipliers, possibly negative
    // What is paid: the total, or 0 for a negative one.
    std::int32_t credited() const { return total > 0 ? total : 0; }
    std::string totalLine() const;
};

// 1 + r / 10 below r = 10, r / 10 from there on (so it drops from almost 2 back to 1 at
// r = 10, as the reward table was designed), 1 for r of 0 or below.
float timeMultiplier(float r);
// As the time multiplier, but 1 + r itself below r = 10.
float consumptionMultiplier(float r);
// A trip computer figure that is not a number counts as 0.
float finiteOrZero(float value);

// "Time: 3:05" for 185.7 s.
std::string shortTime(float seconds);
// The label and the multiplier with one decimal at most: "Fast x1.2", "Car x2".
std::string multiplierLine(std::string_view label, float multiplier);

// Hide and seek, paid by how quickly the balls were found, less the speeding penalty, which
// is capped at the base coins.
Result hideAndSeek(const Base& base, float timer, std::int32_t car, float penaltyPoints);
// Fuel burner, paid by the average consumption in litres per 100 km.
Result fuelBurner(const Base& base, float timer, std::int32_t car, float consumption);
// Lightning fast, paid by the average speed in km/h.
Result lightningFast(const Base& base, float timer, std::int32_t car, float averageSpeed);
// The track race, paid by how quickly its laps were driven (the start countdown counts),
// more than one lap paying by the laps over one and a half.
Result trackRace(const Base& base, float timer, std::int32_t laps, std::int32_t car);

}  // namespace cityrewards
