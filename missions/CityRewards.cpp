/*
 * Scores finished city runs and prepares the text that shows the score. A scoring function first
 * scales the base XP and coins by the run's time or trip figure, then multiplies the coins, but
 * not the XP, by a mission factor and a car factor. The outcome travels in a Result, so nothing is
 * stored or paid here. The three missions other than hide and seek share scoredByTrip() for the
 * title, time and factors, then fill in their own amounts.
 */
#include "missions/CityRewards.h"

#include <algorithm>
#include <cmath>

#include "engine/core/NumberFormat.h"
#include "missions/CarBonus.h"

namespace cityrewards {

namespace {

// Moves only the point where the formula changes; the divisors in the two multiplier functions are
// separate literals.
constexpr float kMultiplierTurn = 10.0f;
constexpr float kSecondsPerMinute = 60.0f;
// A race of several laps pays its laps over this.
constexpr float kLapsShare = 1.5f;

std::string xpLine(std::int32_t xp) {
    return "XP: " + std::to_string(xp);
}
std::string coinsLine(std::int32_t money) {
    return "Coins: " + std::to_string(money) + "c";
}

// The title, the time line in the short format and the two multiplier lines of the missions
// scored by a trip computer figure.
Result scoredByTrip(float timer, std::int32_t car, std::string_view multiplierLabel,
                    float fastBonus) {
    Result r;
    r.title = "Finished!";
    r.left[0] = shortTime(timer);
    r.fastBonus = fastBonus;
    r.carBonus = carBonus(car);
    r.right = {multiplierLine(multiplierLabel, r.fastBonus), multiplierLine("Car", r.carBonus), ""};
    return r;
}

// XP and money must be set before this call, because their text is built here and does not follow
// later changes.
void showRewards(Result& r) {
    r.left[1] = xpLine(r.XP);
    r.left[2] = coinsLine(r.money);
}

}  // namespace

// Uses credited(), so a negative total reads as 0c while the XP is still listed in full.
std::string Result::totalLine() const {
    return "TOTAL: " + std::to_string(credited()) + "c + " + std::to_string(XP) + "xp";
}

// A ratio of 5 gives 1.5 and 25 gives 2.5. NaN fails both comparisons and ends up at 1.
float timeMultiplier(float r) {
    if (r > 0.0f && r < kMultiplierTurn) return 1.0f + r / 10.0f;
    if (r >= kMultiplierTurn) return r / 10.0f;
    return 1.0f;
}

float consumptionMultiplier(float r) {
    if (r > 0.0f && r < kMultiplierTurn) return r + 1.0f;
    if (r >= kMultiplierTurn) return r / 10.0f;
    return 1.0f;
}

// Infinity becomes 0 too, which keeps it out of the conversions to whole numbers below.
float finiteOrZero(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

// Both parts are cut, not rounded: 119.9 s reads 1:59, and the seconds cannot show 60.
std::string shortTime(float seconds) {
    const auto minutes = static_cast<std::int32_t>(std::floor(seconds / kSecondsPerMinute));
    const auto rest = static_cast<std::int32_t>(std::floor(std::fmod(seconds, kSecondsPerMinute)));
    return "Time: " + engine::formatNumber(minutes, "##0") + ":" + engine::formatNumber(rest, "00");
}

std::string multiplierLine(std::string_view label, float multiplier) {
    return std::string(label) + " x" + engine::formatNumber(multiplier, "{0:#,#.#}");
}

// Needs a timer above 0, since it divides by it. With base 87/12000/500, 100 s, car 0 and a
// penalty of 200: 9 XP, 1200 coins, factors 1.5 and 1.1, total (1200 - 200) * 1.1 * 1.5 = 1650.
Result hideAndSeek(const Base& base, float timer, std::int32_t car, float penaltyPoints) {
    Result r;
    r.title = "Passed!";
    r.left[0] = "Time: " + engine::formatNumber(timer, "{0:#,#.#}") + "s";
    r.XP = engine::roundToInt(static_cast<float>(base.XPstart) / (timer / 10.0f));
    r.money = engine::roundToInt(static_cast<float>(base.moneyStart) / (timer / 10.0f));
    showRewards(r);
    r.fastBonus = timeMultiplier(static_cast<float>(base.timeRew) / timer);
    r.carBonus = carBonus(car);
    // The cap is the base coins, not the coins earned, so a slow run can still end with a negative
    // total; credited() then gives 0.
    const float p = std::min(penaltyPoints, static_cast<float>(base.moneyStart));
    r.right = {multiplierLine("Fast", r.fastBonus), multiplierLine("Car", r.carBonus),
               p > 0.0f ? "Speed -" + engine::formatNumber(p, "{0:#,#}") : ""};
    r.total = engine::roundToInt(r.fastBonus * (r.carBonus * (static_cast<float>(r.money) - p)));
    return r;
}

// With base 1/100/100, a figure of 8 and car 0: 1 XP, 80 coins, factors 1.08 and 1.1, total 95.
Result fuelBurner(const Base& base, float timer, std::int32_t car, float consumption) {
    const float k = finiteOrZero(consumption);
    Result r = scoredByTrip(timer, car, "Consumption",
                            consumptionMultiplier(k / static_cast<float>(base.timeRew)));
    r.XP = engine::roundToInt((k / 10.0f) * static_cast<float>(base.XPstart));
    r.money = engine::roundToInt((k / 10.0f) * static_cast<float>(base.moneyStart));
    showRewards(r);
    r.total = engine::roundToInt((r.carBonus * static_cast<float>(r.money)) * r.fastBonus);
    return r;
}

Result lightningFast(const Base& base, float timer, std::int32_t car, float averageSpeed) {
    const float v = finiteOrZero(averageSpeed);
    Result r =
        scoredByTrip(timer, car, "Speed", timeMultiplier(v / static_cast<float>(base.timeRew)));
    // XP divides by 20 but coins by 21: with base 1/100/50, 84 km/h gives 4 XP and 400 coins.
    r.XP = engine::roundToInt((v / 20.0f) * static_cast<float>(base.XPstart));
    r.money = engine::roundToInt((v / 21.0f) * static_cast<float>(base.moneyStart));
    showRewards(r);
    r.total = engine::roundToInt((r.carBonus * static_cast<float>(r.money)) * r.fastBonus);
    return r;
}

Result trackRace(const Base& base, float timer, std::int32_t laps, std::int32_t car) {
    Result r =
        scoredByTrip(timer, car, "Fast", timeMultiplier(static_cast<float>(base.timeRew) / timer));
    const float perTenSeconds = timer / 10.0f;
    if (laps == 1) {
        r.XP = engine::roundToInt(static_cast<float>(base.XPstart) / perTenSeconds);
        r.money = engine::roundToInt(static_cast<float>(base.moneyStart) / perTenSeconds);
    } else {
        // Three laps give a share of 2. One lap would give only two thirds, which is why it has
        // its own branch.
        const float share = static_cast<float>(laps) / kLapsShare;
        r.XP = engine::roundToInt(share * (static_cast<float>(base.XPstart) / perTenSeconds));
        r.money = engine::roundToInt((static_cast<float>(base.moneyStart) / perTenSeconds) * share);
    }
    showRewards(r);
    r.total = engine::roundToInt((r.carBonus * static_cast<float>(r.money)) * r.fastBonus);
    return r;
}

}  // namespace cityrewards
