#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Camera;
}

// Paints the sky of the hour: as the day-night cycle dims the ambient light, the sky's gradient
// and haze darken from a noon blue to a night navy, and the sun's disc and glow take the sun
// light's colour (red at dusk, none at night). Every camera clears to the haze at the horizon,
// the mirror's and the map's too, and the fog takes the same colour, so far scenery melts into
// the sky instead of a grey wall.
class SkyColour : public engine::Component {
  public:
    struct Colours {
        engine::Color zenith, horizon, haze;
    };
    std::vector<engine::Camera*> cameras;
    Colours day{
        {0.2f, 0.4f, 0.78f, 1.0f}, {0.55f, 0.68f, 0.86f, 1.0f}, {0.74f, 0.78f, 0.83f, 1.0f}};
    Colours night{
        {0.01f, 0.015f, 0.04f, 1.0f}, {0.03f, 0.04f, 0.08f, 1.0f}, {0.04f, 0.05f, 0.09f, 1.0f}};
    // The ambient light at which the sky is fully the night's, and fully the day's.
    engine::Color nightAmbient{0.04f, 0.05f, 0.1f, 1.0f};
    engine::Color dayAmbient{0.55f, 0.58f, 0.62f, 1.0f};

    void update() override;

    // 0 at night to 1 by day, from how bright the ambient light is between the two.
    float daylight(engine::Color ambient) const;
};
