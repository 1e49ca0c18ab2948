#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

// The off-road level's controller. "City" 1 is the mission "Highest point": after a two-second
// lead-in the player has one minute to climb, and the altitude at the moment the time runs
// out is the score. Any other "City" is a free drive with a live altitude line.
class offRoad : public engine::Component {
  public:
    static constexpr float kMissionSeconds = 60.0f;
    static constexpr float kLeadIn = 2.0f;
    static constexpr int kEndLines = 10;

    engine::Text* altTxt = nullptr;
    float Timer = kMissionSeconds + kLeadIn;  // s left
    float Altitude = 0.0f;                    // m above ground
    engine::GameObject* ground = nullptr;     // altitude 0
    engine::GameObject* Player = nullptr;     // found by its tag when the scene starts
    engine::Vec3 dir;
    std::int32_t lvl = 0;
    engine::Animator* end = nullptr;  // the breakdown panel
    std::vector<engine::Text*> endTxt;
    float xp = 0.0f;
    float coins = 0.0f;
    float car = 0.0f;

    void start() override;
    void update() override;

  private:
    void getHeight();
    void endGame();
    void Calculate();
    void pay(std::int32_t totalCoins, std::int32_t totalXp);
    void setLine(int i, std::string text);

    bool paid_ = false;
};
