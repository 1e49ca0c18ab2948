#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class CarController;

// The engine's drone: its pitch follows the drive model's revs, its volume the gas.
class CarEngineSound : public engine::Component {
  public:
    CarController* car = nullptr;
    engine::AudioSource* engineSound = nullptr;  // looping engine note
    float idlePitch = 0.6f;                      // pitch at zero revs
    float redlinePitch = 2.0f;                   // pitch at full revs
    float offThrottleVolume = 0.4f;              // volume with the gas released
    float fullThrottleVolume = 1.0f;

    void start() override;
    void update() override;
};
