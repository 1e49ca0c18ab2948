#pragma once

#include "engine/core/render/RenderComponent.h"

namespace engine {

class RenderSettings;

enum class LightType { Directional, Point, Spot };

// A light shining along its object's +Z (directional and spot lights). Off while disabled.
class Light : public RenderComponent {
  public:
    Light() = default;
    explicit Light(LightType type) : type(type) {}
    ~Light() override;

    Kind kind() const override { return Kind::Light; }

    LightType type = LightType::Point;
    Color color = Color::white();
    float intensity = 1.0f;  // multiplies the colour
    float range = 10.0f;     // metres; point and spot lights reach no further
    // How it dims with distance: at its range it is 1 / (1 + falloff) as bright as at its
    // source, falling with the square of the distance. A headlight's beam keeps its strength
    // far down the road (a small falloff); a lamp's glow stays round it (a large one).
    float falloff = 25.0f;
    float spotAngle = 30.0f;  // full cone angle of a spot light, degrees
    bool castShadows = false;

  private:
    friend class RenderSettings;
    RenderSettings* sunOf_ = nullptr;  // the settings that use this light as their sun
};

}  // namespace engine
