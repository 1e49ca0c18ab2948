#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

class CarController;

// The engine's drone: its pitch follows the drive model's revs, its volume revs and gas.
class CarEngineSound : public engine::Component {
  public:
    CarController* car = nullptr;
    engine::AudioSource* engineSound = nullptr;  // looping engine note

    void start() override;
    void update() override;
};
