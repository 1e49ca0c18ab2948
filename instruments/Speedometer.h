#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "state/SpeedUnits.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// The analogue cluster: a rev dial and a speed dial whose labels it writes itself for the
// selected car, a rev bar, a gear indicator, a digital speed, the unit label and the clock.
// Dial angles are degrees about the dial's z axis: 0 sits at -1, the top of the dial at -287,
// so the needles sweep 286 degrees clockwise.
class Speedometer : public engine::Component {
  public:
    static constexpr float MinAngle = -1.0f;
    static constexpr float MaxAngle = -287.0f;
    static constexpr float MinAngleSpeed = -1.0f;
    static constexpr float MaxAngleSpeed = -287.0f;

    // ---- Set in the scene ----
    engine::GameObject* NeedleTransform = nullptr;
    // Template of one rev label; its child "RevText" carries the text.
    engine::GameObject* RevText = nullptr;
    engine::Image* RevLoad = nullptr;
    engine::Text* Gears = nullptr;
    engine::GameObject* NeedleTransformSpeed = nullptr;
    // Template of one speed label; its child "SpeedText" carries the text.
    engine::GameObject* SpeedText = nullptr;
    engine::Text* Metrics = nullptr;
    engine::Text* Speed = nullptr;
    engine::Text* timeOfDay = nullptr;

    // ---- Kept by the cluster; the scene values stand until SetData finds the car ----
    float Rev = 1.0f;
    float RevMax = 8.0f;
    float Spd = 0.0f;
    float SpdMax = 250.0f;
    float MetricsMultiplyer = units::kKphPerMetrePerSecond;
    std::int32_t Car = 0;
    std::int32_t Labels = 10;
    std::int32_t TachMaxSpeed = 250;

    void SetData();
    void SetMetrics();
    void RevLabels();
    void SpdLabels();
    void setTime();
    // Current needle angles, degrees.
    float getSpeedRotation() const;
    float getSpeed() const;

    void start() override;
    void fixedUpdate() override;

  private:
    void updateRev();
    void updateSpd();
    void showGear();
    void showSpeed();
    // Clones `templ` once per label; label i of count reads i / count * top.
    void writeLabels(engine::GameObject& templ, const char* textChild, std::int32_t count,
                     float top, float minAngle, float maxAngle);
};
