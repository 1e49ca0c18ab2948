#pragma once

#include "engine/core/Component.h"

namespace engine {
class TextMesh;
}

// Writes the sticker text ("Sticker") on the car when the level starts; no sticker text
// leaves the sticker empty.
class Sticker : public engine::Component {
  public:
    engine::TextMesh* StickerText = nullptr;  // Scene.

    void start() override;
};
