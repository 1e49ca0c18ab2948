#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/GamesReport.h"

// The level achievements: two seconds after its scene starts, and once the games service
// is initialised, unlocks every achievement the displayed level ("Level" + 1) has reached.
class Achievements : public GamesReport {
  public:
    static constexpr float kWait = 2.0f;  // seconds of game time
    struct Threshold {
        std::string_view name;
        std::int64_t level;  // displayed level
    };
    static constexpr std::array<Threshold, 6> kLevels{{{"Level5", 5},
                                                       {"Level10", 10},
                                                       {"Level15", 15},
                                                       {"Level25", 25},
                                                       {"Level50", 50},
                                                       {"Level100", 100}}};

    void AchievementsSet();

  private:
    float wait() const override { return kWait; }
    std::string_view readyLine() const override { return "Achievements Initialized"; }
    void report() override { AchievementsSet(); }
};
