#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "state/SpeedUnits.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The trip computer: digital speed with a font that grows with speed, odometer and trip,
// average speed and consumption, range, and the two acceleration timers (0-100 and
// 0-200 km/h, or 0-60 and 0-120 mph). Publishes the running consumption and average speed
// that the city missions score with, and keeps each car's odometer in the key store.
class SimpleDisplayTach : public engine::Component {
  public:
    static constexpr float kMilesPerKm = 0.621371f;
    static constexpr float kGallonsPerLitre = 0.264172f;
    static constexpr float kMpgTimesLitresPer100Km = 235.215f;
    static constexpr float kFirstRefresh = 20.0f;  // level seconds
    static constexpr float kRefreshEvery = 7.0f;

    // ---- Kept by the trip computer, in this order ----
    float TimeSpent = 0.0f;         // this frame, hours
    float ActionTime = 0.0f;        // level seconds of the next refresh of the averages
    float InGameTime = 0.0f;        // level seconds
    float CarDistance = 0.0f;       // trip in display units, counted above 0.5 m/s
    float CarD = 0.0f;              // trip in km, counted at every speed
    float CarDistanceTotal = 0.0f;  // odometer, km

    // ---- Set in the scene ----
    engine::Text* Distance = nullptr;
    engine::Text* DistanceNow = nullptr;
    engine::Text* Speed = nullptr;
    engine::Text* AverageSpeed = nullptr;
    engine::Text* AverageCons = nullptr;
    engine::Text* MilageMetrics = nullptr;
    engine::Text* zH = nullptr;
    engine::Text* ZTh = nullptr;
    engine::Text* Range = nullptr;
    engine::GameObject* Calculating = nullptr;

    float SpeedMax = 0.0f;  // top speed in display units
    std::int32_t MaxSize = 40;
    std::int32_t MinSize = 20;
    float Carspeed = 0.0f;  // display units, 0 at or below 0.5 m/s
    float AvgSpeed = 0.0f;
    std::string Metrics;
    std::string Fuel;
    float FuelUsed = 0.0f;
    float Cons = 0.0f;
    std::int32_t Car = 0;
    float SetRange = 0.0f;
    float SpeedSec = 0.0f;
    float hundred = 0.0f;     // 0: none recorded
    float twoHundred = 0.0f;  // 0: none recorded

    void Setdata();
    float Consumption() const;
    float RangeCalculator() const;
    void GetPerformance();
    float currensCons() const;
    float SpeedSize() const;

    void start() override;
    void update() override;

  private:
    struct Timer;

    bool imperial() const;
    void accumulate(float carSpeed, float frameTime);
    void useUnits();
    void countDistance(float carSpeed);
    void refreshAverages();
    void runTimer(const Timer& timer, float& recorded, engine::Text* label);
    void showTexts();

    // The display units of this frame.
    float unitsPerMetrePerSecond_ = units::kKphPerMetrePerSecond;
    std::string distanceUnit_ = "km";
};
