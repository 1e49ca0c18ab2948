#pragma once

#include <string_view>

#include "services/GamesReport.h"

// Submits the displayed level as the player's score on "HighScore", one and a half seconds
// after its scene starts and once the games service is initialised.
class Leaderboard : public GamesReport {
  public:
    static constexpr float kWait = 1.5f;  // seconds of game time
    static constexpr std::string_view kHighScore = "HighScore";

  private:
    float wait() const override { return kWait; }
    std::string_view readyLine() const override { return "Cloud OK"; }
    void report() override;
};
