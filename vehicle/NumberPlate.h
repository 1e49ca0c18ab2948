#pragma once

#include "engine/core/Component.h"

namespace engine {
class TextMesh;
}

// Writes the player's plate text ("Plate") on the car's number plate, or "player" while the
// player has chosen none.
class NumberPlate : public engine::Component {
  public:
    static constexpr const char* kDefaultPlate = "player";

    engine::TextMesh* PlateText = nullptr;  // Scene.

    void update() override;
};
