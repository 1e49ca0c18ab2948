/*
 * Declares a button-click component that plays one audio source when pressed.
 */
#pragma once

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

// The click of buttons.
class PressSound : public engine::Component {
  public:
    engine::AudioSource* audio = nullptr;

    void Press();
};
