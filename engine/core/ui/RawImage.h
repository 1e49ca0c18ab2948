#pragma once

#include <string>

#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/Rect.h"

namespace engine {

// Shows a texture by name, such as a camera's render texture (the minimap's, the mirror's).
class RawImage : public Graphic {
  public:
    std::string texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // the part of the texture shown
};

}  // namespace engine
