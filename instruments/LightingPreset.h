#pragma once

#include "engine/core/Gradient.h"

// The colours of a day, shared by the levels that use it: both gradients run from midnight
// (0) through noon (0.5) to the next midnight (1).
class LightingPreset {
  public:
    engine::Gradient AmbientColor;
    engine::Gradient DirectionalColor;
};
