#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

// Darkens the sky the cameras clear to as the day-night cycle dims the ambient light, so an
// evening drive does not end under a noon-blue sky; the fog takes the sky's colour.
class SkyColour : public engine::Component {
  public:
    std::vector<engine::Camera*> cameras;
    engine::Color daySky{0.45f, 0.62f, 0.85f, 1.0f};
    engine::Color nightSky{0.02f, 0.03f, 0.07f, 1.0f};
    // The ambient light at which the sky is fully the day's.
    engine::Color dayAmbient{0.55f, 0.58f, 0.62f, 1.0f};

    void update() override;

    // 0 at night to 1 by day, from how bright the ambient light is against the day's.
    float daylight(engine::Color ambient) const;
};
