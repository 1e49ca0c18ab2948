#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

// Starts the scene's music, and pauses it at once when the player has muted music.
class bgMusic : public engine::Component {
  public:
    engine::AudioSource* music = nullptr;

    void start() override;
};
