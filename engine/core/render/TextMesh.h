#pragma once

#include <string>

#include "engine/core/render/RenderComponent.h"

namespace engine {

// A line of text in the scene (a number plate, a sign), centred on its object, lying in the
// object's XY plane and read by a viewer looking along the object's +Z.
class TextMesh : public RenderComponent {
  public:
    TextMesh() = default;
    explicit TextMesh(std::string text) : text(std::move(text)) {}

    Kind kind() const override { return Kind::Text; }

    std::string text;
    Color color = Color::black();
    float characterSize = 0.1f;  // height of a line, metres
};

}  // namespace engine
