/*
 * Works out, shows and pays the result of a drag race. CalculateAll() reads the outcome, cars and
 * time from the key store and leaves the amounts in the fields; SetTotal() then pays from those
 * fields, so it has to come second. Independently of both, update() refreshes the two time lines.
 */
#include "missions/DragraceStats.h"

#include <string>

#include "engine/core/KeyStore.h"
#include "engine/core/Math.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/ui/Text.h"
#include "state/CoinBalance.h"
#include "state/Keys.h"

namespace {

constexpr std::int32_t kPlayerWon = 1;
constexpr const char* kTimePattern = "{0:#,#.#}";

void setText(engine::Text* label, std::string text) {
    if (label) label->text = std::move(text);
}

void colour(engine::Text* label, engine::Color c) {
    if (label) label->color = c;
}

std::string timeLine(float seconds) {
    return "TIME: " + engine::formatNumber(seconds, kTimePattern) + "s";
}

}  // namespace

void DragraceStats::CalculateAll() {
    const bool won = keys().getInt(keys::Win) == kPlayerWon;
    const engine::Color winner = engine::Color::green(), loser = engine::Color::red();
    colour(title, won ? winner : loser);
    setText(title, won ? "YOU WON!" : "YOU LOST");
    colour(Playertitle, won ? winner : loser);
    colour(Optitle, won ? loser : winner);
    // Only a loss overwrites the base amounts; a win relies on the values the fields start with.
    if (!won) {
        money = kLossCoins;
        xpTot = kLossXp;
    }

    const std::int32_t opponent = keys().getInt(keys::OpCar);
    setText(Opponent[1], "CATEGORY: " + std::to_string(opponent + 1));
    // Opponent car 3 against player car 1 gives 3 - 1 + 1 = 3.
    total = opponent - keys().getInt(keys::Car) + 1;
    setText(Player[1], "CATEGORY BONUS: x" + std::to_string(total >= 0 ? total : 0));

    const float time = keys().getFloat(keys::DragTimerPlayer);
    // A win in 12.5 s gives 15 / 1.25 = 12 XP and 11000 / 12.5 = 880 coins, which a factor of 3
    // raises to 2640.
    xp = engine::roundToInt(static_cast<float>(xpTot) / (time / 10.0f));
    if (xp < 1) xp = 0;
    setText(Player[2], "XP: " + std::to_string(xp));
    coins = engine::roundToInt(static_cast<float>(money) / time);
    if (coins < 1) coins = 0;
    setText(Player[3], "COINS: " + std::to_string(coins) + "c");

    // Only factors of 2 and up apply, so an equal or lower category leaves the coins unchanged.
    bonus = total > 1 ? coins * total : coins;
    setText(Player[4], "TOTAL: " + std::to_string(bonus) + "c " + std::to_string(xp) + "xp");
}

// Adds the stored amounts anew on each call, so call it once per result.
void DragraceStats::SetTotal() {
    keys().setFloat(keys::XP, keys().getFloat(keys::XP) + static_cast<float>(xp));
    ::coins::add(keys(), bonus);
}

void DragraceStats::update() {
    setText(Player[0], timeLine(keys().getFloat(keys::DragTimerPlayer)));
    setText(Opponent[0], timeLine(keys().getFloat(keys::DragTimerOp)));
}
