#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Something a widget draws: a colour, and whether it catches touches. A graphic that catches
// touches hands them to the nearest button or field at or above it, and keeps them from
// the widgets under it.
class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
};

}  // namespace engine
