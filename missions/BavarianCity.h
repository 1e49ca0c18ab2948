#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

// The exploration city's mission "SPEED LIMIT" ("City" 1): drive over every road piece as
// fast as possible without a speed camera catching the car. "City" 0 is free roam, where
// nothing is counted. The reward grows the faster the city was explored; a flash fails the
// run with nothing paid.
class BavarianCity : public engine::Component {
  public:
    static constexpr int kMenuLines = 8;
    static constexpr float kEndDelay = 2.0f;  // s of game time before the result opens

    engine::GameObject* trackSensors = nullptr;  // holds the road sensors; shown in the mission
    engine::Text* percentage = nullptr;
    std::vector<engine::GameObject*> nrCity;  // the road sensors, counted as the 100 % mark
    float exploration = 0.0f;                 // %
    engine::Animator* men = nullptr;          // the result panel
    std::vector<engine::Text*> MenuText;
    float timer = 0.0f;  // s of game time
    bool end = false;
    float xp = 0.0f;
    float coins = 0.0f;
    float car = 0.0f;

    void start() override;
    void update() override;

  private:
    void finish(bool passed);
    engine::Sequence endGame(bool passed);
    void reward();
    void showPassed(std::int32_t totalCoins, std::int32_t totalXp);
    void showFailed();
    void setLine(int i, std::string text);

    bool mission_ = false;
};
