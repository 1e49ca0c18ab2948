#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace engine

// A car model's show-room animation: the lamps blink every two seconds and, with them, the
// needles, digital read-outs, steering wheel and front wheels swing one way and back. It
// reads no key and no input.
class CarComponents : public engine::Component {
  public:
    static constexpr float kBlinkInterval = 2.0f;
    static constexpr float kSteeringWheelTurn = 15.0f;  // degrees per unit of rotateNeedles
    static constexpr float kFrontWheelTurn = -15.0f;
    static constexpr float kTurnFollowRate = 2.5f;

    bool blink = false;
    bool frontLightsOn = false;
    bool brakeEffectsOn = false;
    engine::GameObject* brakeEffects = nullptr;       // Scene.
    engine::GameObject* frontLightEffects = nullptr;  // Scene.
    engine::Transform* SpeedNeedle = nullptr;         // optional. Scene.
    engine::Vec2 SpeedNeedleRotateRange;              // z angle at 0 and at 1. Scene.
    engine::Vec3 SpeedEulers;
    engine::Transform* RpmNeedle = nullptr;  // optional. Scene.
    engine::Vec2 RpmNeedleRotateRange;       // Scene.
    engine::Vec3 RpmdEulers;
    float _NeedleSmoothing = 1.0f;
    engine::Transform* steeringWheel = nullptr;  // optional. Scene.
    float rotateNeedles = 0.0f;
    engine::Transform* wheel_FR = nullptr;  // Scene.
    engine::Transform* wheel_FL = nullptr;  // Scene.
    engine::Text* txtSpeed = nullptr;       // optional. Scene.
    engine::Text* txtRPM = nullptr;         // optional. Scene.
    engine::Slider* sliderRPM = nullptr;    // optional. Scene.

    void onEnable() override;
    void start() override;
    void update() override;

  private:
    engine::Sequence blinkLamps(float interval);
    void showLamps();
    // Each needle's angles as this component last set them, so a swing that crosses 0°
    // does not jump by 360° when read back from the rotation.
    static void followNeedle(engine::Transform& needle, engine::Vec3& angles, engine::Vec3 recorded,
                             engine::Vec2 range, float weight, float value);
    void turnSteering(float weight);
    void showReadouts();

    engine::Vec3 speedAngles_;
    engine::Vec3 rpmAngles_;
    float sinceToggle_ = 0.0f;  // swing time since the lamps last toggled
};
