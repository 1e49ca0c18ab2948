#pragma once

#include "engine/core/Component.h"

// Spins the loading indicator clockwise at 180 degrees a second.
class loadBar : public engine::Component {
  public:
    static constexpr float kDegreesPerSecond = 180.0f;

    float rot = 0.0f;  // degrees turned so far

    void update() override;
};
