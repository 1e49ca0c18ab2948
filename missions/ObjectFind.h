#pragma once

#include "engine/core/Component.h"

// A ball of the hide-and-seek missions. The player's car driving into it counts it in "Find"
// and takes it away, so the same ball never counts twice; other cars pass through it.
class ObjectFind : public engine::Component {
  public:
    void onTriggerEnter(engine::GameObject& other) override;
};
