#pragma once

#include "engine/core/Component.h"
#include "engine/core/input/KeyCode.h"

namespace engine {
class Animator;
}

// Opens and closes an animated part of a model (a door, a bonnet) on a keyboard key, through
// the animator's integer "EtatAnim": 1 and 2 are the part's two states.
class OpenElement : public engine::Component {
  public:
    static constexpr const char* kStateParameter = "EtatAnim";

    engine::Animator* Opening = nullptr;
    engine::KeyCode keyboard = engine::KeyCode::None;

    void start() override;
    void update() override;
};
