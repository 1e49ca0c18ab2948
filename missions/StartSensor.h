#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}
class DragraceStats;
class InGameMenu;

// A line across the drag strip: the start line and the finish line carry one each. Before GO
// ("DragStart" 0) the player's car crossing it is a false start: "Dq" = 1, the false-start
// sound, the disqualification panel (menu 0); each such crossing repeats that. Once the race
// runs, each car's time is taken at its first crossing only, the first car across decides
// "Win", the opponent is braked ("DragStart" 2) and the player's brake held; when both times
// exist the result is worked out and paid, once, and the result panel (menu 1) opens, once.
// Later crossings, driving back over the line, change nothing.
class StartSensor : public engine::Component {
  public:
    static constexpr std::int32_t kDisqualifiedMenu = 0;
    static constexpr std::int32_t kResultMenu = 1;

    // ---- Set in the scene (the others are kept by the sensor) ----
    engine::AudioSource* Wrong = nullptr;
    InGameMenu* m = nullptr;
    DragraceStats* ds = nullptr;
    std::int32_t end = 0;   // cars timed at this line
    std::int32_t stop = 0;  // 1 once the player has crossed: the brake stays on

    void onTriggerEnter(engine::GameObject& other) override;
    void update() override;

  private:
    void falseStart();
    void timePlayer();
    void timeOpponent();
    void settle();

    bool playerTimed_ = false;
    bool opponentTimed_ = false;
    bool paid_ = false;
    bool resultShown_ = false;
};
