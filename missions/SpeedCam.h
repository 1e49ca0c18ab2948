#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace engine {
class GameObject;
}

// A speed camera. The player's car passing it is measured in whole km/h, whatever unit the
// player reads; above 55 the camera flashes its lights for 2 seconds and writes "SpeedCam".
class SpeedCam : public engine::Component {
  public:
    static constexpr float kLimitKmh = 55.0f;
    static constexpr float kFlashSeconds = 2.0f;

    float speed = 0.0f;  // last speed measured, whole km/h
    std::vector<engine::GameObject*> lights;
    float MetricsMultiplyer = 3.6f;

    void onTriggerEnter(engine::GameObject& other) override;

  private:
    engine::Sequence lightGo();
    void showLights(bool shown);

    // The flash under way, if any: a car entering again restarts it rather than running a
    // second one that would put the lights out early.
    engine::SequenceId flash_ = 0;
};
