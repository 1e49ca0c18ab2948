/*
 * Runs the speed limit mission: explore the whole city without being caught by a camera. start
 * clears the counters of the last run and decides whether there is a mission, update watches both
 * keys, and finish lets the first result win. After a delay, endGame opens the menu and, on a
 * pass, pays coins and XP that shrink as the time grows.
 */
#include "missions/BavarianCity.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/World.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Text.h"
#include "missions/CarBonus.h"
#include "missions/MissionClock.h"
#include "state/CoinBalance.h"
#include "state/Keys.h"

namespace {
constexpr int kFreeRoam = 0;
constexpr int kSpeedLimit = 1;
constexpr float kFullCity = 100.0f;
// A whole city explored in one second would be worth this many coins and XP.
constexpr float kCoinsPerSecond = 66600.0f;
constexpr float kXpPerSecond = 750.0f;
}  // namespace

void BavarianCity::start() {
    // Both keys outlive the scene; an old camera hit would fail the new run in its first frame.
    keys().deleteKey(keys::SpeedCam);
    keys().deleteKey(keys::CityExplored);
    missionclock::run(world());
    const int city = keys().getInt(keys::City);
    if (trackSensors && (city == kFreeRoam || city == kSpeedLimit))
        trackSensors->setActive(city == kSpeedLimit);
    mission_ = city == kSpeedLimit;
    if (mission_ && nrCity.empty()) {
        // Without road pieces there is no 100 % to reach: the level stays a free drive.
        log().error("BavarianCity: no road sensors listed, the mission cannot be counted");
        mission_ = false;
    }
}

void BavarianCity::update() {
    if (!mission_) return;
    // With 30 of 120 road pieces explored this gives 25. The list cannot be empty here, because
    // start turns the mission off in that case.
    exploration = keys().getFloat(keys::CityExplored) / static_cast<float>(nrCity.size()) * 100.0f;
    if (keys().getInt(keys::SpeedCam) != 0) {
        finish(false);
    } else {
        if (percentage)
            percentage->text = "City explored: " + engine::formatNumber(exploration, "{0:0}") + "%";
        // Stops once a result is in, so the delay before the menu does not lower the reward.
        if (!end) timer += time().deltaTime;
    }
    // If a camera hit and full exploration fall in the same frame, the failure stands, since
    // finish ignores a second call.
    if (exploration >= kFullCity) finish(true);
}

void BavarianCity::finish(bool passed) {
    if (end) return;
    end = true;
    startSequence(endGame(passed));
}

engine::Sequence BavarianCity::endGame(bool passed) {
    co_await engine::WaitSeconds{kEndDelay};
    if (men) men->setBool(men->openFlag, true);
    missionclock::freeze(world());
    if (!passed) {
        showFailed();
        co_return;
    }
    // Must come first: it sets the coins, xp and car used below.
    reward();
    const std::int32_t b = engine::roundToInt(coins * car);
    const std::int32_t x = engine::roundToInt(xp * car);
    coins::add(keys(), b);
    keys().setFloat(keys::XP, keys().getFloat(keys::XP) + static_cast<float>(x));
    showPassed(b, x);
}

// After 120 seconds this gives 66600 / 120 = 555 coins and 750 / 120 = 6.25, rounded to 6 XP, both
// before the car factor.
void BavarianCity::reward() {
    coins = engine::roundHalfEven(kCoinsPerSecond / timer);
    xp = engine::roundHalfEven(kXpPerSecond / timer);
    car = carBonus(keys().getInt(keys::Car));
}

void BavarianCity::showPassed(std::int32_t totalCoins, std::int32_t totalXp) {
    setLine(0, "PASSED");
    setLine(1, "Breakdown");
    setLine(2, "Time: " + engine::generalNumber(timer) + "s");
    setLine(3, "XP: " + engine::generalNumber(xp));
    setLine(4, "Coins: " + engine::generalNumber(coins) + "c");
    setLine(5, "BONUS");
    setLine(6, "Car x" + engine::formatNumber(car, "{0:#,#.#}"));
    setLine(7, "TOTAL: " + std::to_string(totalCoins) + "c + " + std::to_string(totalXp) + "xp");
}

// Writes blanks too, so no line keeps its earlier text.
void BavarianCity::showFailed() {
    const char* lines[kMenuLines] = {"FAILED", "", " ", " ", " ", "", "", " "};
    for (int i = 0; i < kMenuLines; ++i) setLine(i, lines[i]);
}

void BavarianCity::setLine(int i, std::string text) {
    if (i < static_cast<int>(MenuText.size()) && MenuText[i]) MenuText[i]->text = std::move(text);
}
