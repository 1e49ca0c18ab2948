#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "missions/CityRewards.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class InputField;
class Text;
class TextMesh;
}  // namespace engine

// The mission controller of the city level. "CityTrack" = 1 plays the city mission chosen in
// "City": 0 free roam (never ends), 1 hide and seek (ten balls to find), 2 hide and seek with
// an 80 limit that costs penalty points above 88 km/h, 3 fuel burner (the highest average
// consumption in two minutes, failed by staying under 10 km/h too long), 4 lightning fast (the
// highest average speed in two minutes). At the end time freezes, the sound goes, the result
// is paid once and the result panel opens.
//
// Any other "CityTrack" is the track race against computer cars on the circuit west of the
// city: the player's car goes to the back of the grid, the opponents show, and the level waits
// frozen until the laps are confirmed (RaceSet: a whole number from 1 to 99, or nothing for
// one; anything else is refused with a message and the level stays frozen). A five-second
// countdown then holds the player's brake, beeps 3, 2, 1 and releases everyone at "GO!"
// ("RaceStart" = 1); the race ends when the checkpoints have counted the laps, paid by the
// time it took, the countdown included.
class LevelCityScript : public engine::Component {
  public:
    static constexpr std::int32_t kCityMissions = 1;  // "CityTrack" of the city missions
    static constexpr int kBalls = 10;
    static constexpr int kFrameRate = 80;
    static constexpr engine::Vec3 kCityStart{-0.72f, 0.0f, -12.53f};
    static constexpr engine::Vec3 kTrackStart{-217.4f, 0.0f, -12.53f};
    static constexpr std::int32_t kMaxLaps = 99;
    static constexpr float kLowSpeedKph = 10.0f;
    static constexpr float kMissionSeconds = 120.0f;
    static constexpr float kPenaltyPerSecond = 50.0f;
    static constexpr float kSpeedTolerance = 0.1f;  // of the limit
    static constexpr float kCheatStepSeconds = 2.0f;
    static constexpr std::int32_t kCheatRestart = 10;
    static constexpr std::int32_t kCheatWarning = 5;

    // ---- Set in the scene (those not marked are kept by the mission) ----
    engine::TextMesh* speedLimitSign = nullptr;  // scene
    engine::GameObject* CarSel = nullptr;        // scene: the player's car
    std::int32_t found = 0;
    std::vector<engine::GameObject*> Find;  // scene: every hiding place of a ball
    std::array<std::int32_t, kBalls> numToAdd{};
    std::vector<std::int32_t> randNum;
    float timer = 0.0f;
    std::int32_t stopT = 0;
    std::int32_t calc = 0;
    engine::Animator* menuAnim = nullptr;  // scene: the result panel
    engine::Text* title = nullptr;         // scene
    std::array<engine::Text*, 3> Linfo{};  // scene
    std::array<engine::Text*, 3> Rinfo{};  // scene
    engine::Text* Total = nullptr;         // scene
    std::int32_t XPstart = 75;
    std::int32_t moneyStart = 10000;
    std::int32_t timeRew = 500;
    std::int32_t XP = 0;
    std::int32_t money = 0;
    float fastBonus = 0.0f;
    float carBonus = 0.0f;
    engine::GameObject* PenaltyObj = nullptr;  // scene
    engine::Text* PenaltyText = nullptr;       // scene
    float penalty = 0.0f;
    float topSpeed = 80.0f;
    engine::Text* PenaltyTot = nullptr;       // scene
    engine::Text* SpeedOverTxt = nullptr;     // scene
    engine::GameObject* SpeedOver = nullptr;  // scene
    engine::GameObject* RaceStart = nullptr;  // scene: the laps panel of the track race
    engine::InputField* LapsInput = nullptr;  // scene
    engine::GameObject* CarAiSet = nullptr;   // scene: the track race's opponents
    std::int32_t countDown = 6;
    std::int32_t Laps = 1;
    engine::AudioSource* countD = nullptr;  // scene
    engine::AudioSource* startR = nullptr;  // scene
    engine::Text* LapsMessage = nullptr;    // scene: says why an entry was refused
    std::int32_t Cheater = 0;
    std::int32_t startCheater = 0;

    // Bound to the laps panel's confirm button: starts the track race with the laps entered.
    void RaceSet();
    // Bound to the replay button: the mission starts again from scratch.
    void Replay();
    // Computes, shows and pays the result once; every call opens the result panel.
    void calculateEnd();

    // How many balls this run hides: ten, or every hiding place when there are fewer.
    int ballsInPlay() const { return ballsInPlay_; }

    void start() override;
    void update() override;

  private:
    std::int32_t mission() const;
    bool cityMissions() const;
    void setRewards();
    void CityTrack();
    void setSpeedLimit();
    void setUpMission();
    void setFinder();
    void hideFinders();
    void hidePenaltyDisplay();
    void placeCar(engine::Vec3 position);

    void checkFind();
    void FinderTracker();
    void CheckSpeed();
    void CheckCheat();
    void HighSpeed();
    void Track();
    void endMission();
    engine::Sequence cheatCount();
    engine::Sequence TrackCOunt();

    cityrewards::Result result();
    void show(const cityrewards::Result& r);
    void pay(const cityrewards::Result& r);

    int ballsInPlay_ = 0;
    engine::SequenceId cheatSequence_ = 0;
    bool raceSet_ = false;
};
