#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The drag race's result: the title, the player's column (time, category bonus, XP, coins,
// total) and the opponent's (time, category). A win pays 11000 coins and 15 XP scaled down by
// the player's time, a loss 1000 and 10; racing a higher category multiplies the coins by the
// difference plus one. The clock lines follow the race's times every frame.
class DragraceStats : public engine::Component {
  public:
    static constexpr int kPlayerLines = 5;
    static constexpr int kOpponentLines = 2;
    static constexpr std::int32_t kWinCoins = 11000;
    static constexpr std::int32_t kWinXp = 15;
    static constexpr std::int32_t kLossCoins = 1000;
    static constexpr std::int32_t kLossXp = 10;

    // ---- Set in the scene (the others are kept by the result) ----
    engine::Text* title = nullptr;
    engine::Text* Playertitle = nullptr;
    std::array<engine::Text*, kPlayerLines> Player{};
    engine::Text* Optitle = nullptr;
    std::array<engine::Text*, kOpponentLines> Opponent{};
    std::int32_t total = 0;
    std::int32_t money = kWinCoins;
    std::int32_t xpTot = kWinXp;
    std::int32_t coins = 0;
    std::int32_t xp = 0;
    std::int32_t bonus = 0;

    // Works out and shows the result from "Win", "Car", "OpCar" and "DragTimerPlayer".
    void CalculateAll();
    // Pays the result worked out: "XP" and "Coins" grow by it.
    void SetTotal();

    void update() override;
};
