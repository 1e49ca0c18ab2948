#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Image;
class MeshRenderer;
}  // namespace engine

// Brakes that weaken with heat: braking above 80 km/h heats them, releasing the
// pedal cools them 5.6 times slower. Publishes the fade as "BrkFade" (0 cold, 1
// fully faded) and tints the brake parts and the on-screen brake indicator from
// white to red.
class BrakeFade : public engine::Component {
  public:
    static constexpr float kHeatingKph = 80.0f;   // braking above this heats the brakes
    static constexpr float kCoolingRate = 0.18f;  // heat seconds lost per second
    static constexpr float kFullChannel = 255.0f;

    float speed = 0.0f;       // km/h at the latest hard-braking frame
    float seconds = 0.0f;     // heat timer: hard braking minus cooling, never below 0
    float fadeResist = 1.0f;  // heat at which the brakes are fully faded; positive. Scene.
    std::vector<engine::MeshRenderer*> brakes;  // tinted brake parts. Scene.
    engine::Image* brkDisplay = nullptr;        // on-screen brake indicator. Scene.
    float brkCol = kFullChannel;                // green and blue of the tint, 0 to 255
    float spd = 0.0f;                           // current speed, km/h

    // Heat: speed times time spent braking hard.
    float fade() const;
    float calculateFade() const;
    // The fade from 0 to 1.
    float normalized() const;

    void start() override;
    void update() override;

  private:
    bool fadeResistValid() const;
    void brakeColor();
};
