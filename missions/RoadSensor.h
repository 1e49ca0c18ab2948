#pragma once

#include "engine/core/Component.h"

// A piece of road of the exploration city. The player's car driving over it counts it once in
// "CityExplored" and switches it off; other cars pass unseen.
class RoadSensor : public engine::Component {
  public:
    void onTriggerEnter(engine::GameObject& other) override;
};
