#pragma once

#include "engine/core/Math.h"
#include "engine/core/render/Sky.h"

namespace engine {

class Light;
class World;

struct Fog {
    bool enabled = false;
    Color color = {0.5f, 0.5f, 0.5f, 1.0f};
    float start = 50.0f;  // metres from the camera where fog begins
    float end = 300.0f;   // and where it hides everything
};

// The scene-wide lighting: ambient colour, the sun, fog, the sky. A world service; each scene sets
// what it needs when it is built, and a new scene starts from the defaults.
class RenderSettings {
  public:
    static constexpr Color kDefaultAmbient = {0.35f, 0.35f, 0.4f, 1.0f};

    ~RenderSettings();

    Color ambientColor = kDefaultAmbient;
    Fog fog;
    Sky sky;

    // The main directional light (the day-night cycle turns it). Forgotten when it is destroyed.
    Light* sun() const { return sun_; }
    void setSun(Light* light);

    void reset();

  private:
    Light* sun_ = nullptr;
};

// The world's render settings, created on first use.
RenderSettings& renderSettings(World& world);

}  // namespace engine
