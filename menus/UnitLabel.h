#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// The unit beside a figure, in the units the player chose ("Metrics": 0 metric, 1 imperial).
class UnitLabel : public engine::Component {
  public:
    engine::Text* label = nullptr;
    std::string metric;
    std::string imperial;

    void update() override;
};
