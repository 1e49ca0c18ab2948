#include "engine/core/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/World.h"

namespace engine {

float Canvas::scaleFor(Vec2 screen, Vec2 reference, float matchWidthOrHeight) {
    if (reference.x <= 0.0f || reference.y <= 0.0f) return 1.0f;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1.
    float byWidth = std::log2(screen.x / reference.x);
    float byHeight = std::log2(screen.y / reference.y);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Vec2 Canvas::screenSize() const {
    if (const Screen* screen = world().findService<Screen>()) return screen->size();
    return Screen{}.size();
}

}  // namespace engine
