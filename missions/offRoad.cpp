#include "missions/offRoad.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Text.h"
#include "missions/CarBonus.h"
#include "missions/MissionClock.h"
#include "state/CoinBalance.h"
#include "state/Keys.h"

namespace {
constexpr std::int32_t kHighestPoint = 1;
constexpr float kMetresPerXp = 11.0f;
constexpr float kCoinsPerMetre = 12.0f;

std::string metres(float altitude) {
    return engine::formatNumber(altitude, "{0:0.#}") + "m";
}
}  // namespace

void offRoad::start() {
    missionclock::run(world());
    lvl = keys().getInt(keys::City);
    Player = world().scene().findWithTag("Player");
    if (!Player) log().error("offRoad: no car tagged Player, nothing to measure");
}

// Without a car there is nothing to climb: no clock, no line, no result.
void offRoad::update() {
    if (!Player) return;
    if (lvl != kHighestPoint) {
        if (altTxt) altTxt->text = "Altitude: " + metres(Altitude);
        getHeight();
        return;
    }
    if (Timer > 0.0f) Timer -= time().deltaTime;
    if (Timer < kMissionSeconds) getHeight();
    if (altTxt)
        altTxt->text =
            "Time: " + engine::formatNumber(Timer, "{0:0}") + "    Altitude: " + metres(Altitude);
    if (Timer <= 0.0f) endGame();
}

void offRoad::getHeight() {
    if (!ground) return;
    dir = ground->transform().position() - Player->transform().position();
    Altitude = -dir.y;
}

// Runs every frame once the time is up; the frozen car gives the same figures each time, and
// they are paid only the first time.
void offRoad::endGame() {
    if (end) end->setBool(end->openFlag, true);
    missionclock::freeze(world());
    Calculate();
    const std::int32_t totalCoins = engine::roundToInt(coins * car);
    const std::int32_t totalXp = engine::roundToInt(xp * car);
    setLine(0, "BREAKDOWN");
    setLine(1, "Altitude:");
    setLine(2, "XP:");
    setLine(3, "Coins:");
    setLine(4, "Car bonus:");
    setLine(5, metres(Altitude));
    setLine(6, engine::generalNumber(xp));
    setLine(7, engine::generalNumber(coins) + "c");
    setLine(8, "x" + engine::formatNumber(car, "{0:#,#.#}"));
    setLine(9, "TOTAL: " + std::to_string(totalCoins) + "c + " + std::to_string(totalXp) + "xp");
    pay(totalCoins, totalXp);
}

void offRoad::Calculate() {
    xp = engine::roundHalfEven(Altitude / kMetresPerXp);
    coins = engine::roundHalfEven(Altitude * kCoinsPerMetre);
    car = carBonus(keys().getInt(keys::Car));
}

// The total is credited like every other mission's, once; ending below the start shows its
// negative figures but takes nothing away.
void offRoad::pay(std::int32_t totalCoins, std::int32_t totalXp) {
    if (paid_) return;
    paid_ = true;
    coins::add(keys(), std::max(totalCoins, 0));
    keys().setFloat(keys::XP, keys().getFloat(keys::XP) + static_cast<float>(std::max(totalXp, 0)));
}

void offRoad::setLine(int i, std::string text) {
    if (i < static_cast<int>(endTxt.size()) && endTxt[i]) endTxt[i]->text = std::move(text);
}
