#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Text;
}

// Shows the coin balance, with thousands separators, in every label of `coin`.
class Coins : public engine::Component {
  public:
    std::vector<engine::Text*> coin;

    void fixedUpdate() override;
};
