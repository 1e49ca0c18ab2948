#pragma once

#include <string>

#include "engine/core/ui/Graphic.h"
#include "engine/core/ui/TextAnchor.h"

namespace engine {

// A text label. Labels let touches through to what is under them unless told otherwise.
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;        // UTF-8; '\n' starts a new line
    float fontSize = 24.0f;  // reference units
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;  // break long lines at spaces to fit the width
    bool bold = false;
};

}  // namespace engine
