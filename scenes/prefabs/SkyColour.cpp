#include "scenes/prefabs/SkyColour.h"

#include "engine/core/render/Camera.h"
#include "engine/core/render/RenderSettings.h"

namespace {
float luminance(engine::Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}
}  // namespace

float SkyColour::daylight(engine::Color ambient) const {
    const float day = luminance(dayAmbient);
    return day > 0.0f ? engine::clamp01(luminance(ambient) / day) : 1.0f;
}

void SkyColour::update() {
    engine::RenderSettings& settings = engine::renderSettings(world());
    const engine::Color sky = engine::lerp(nightSky, daySky, daylight(settings.ambientColor));
    for (engine::Camera* camera : cameras)
        if (camera) camera->backgroundColor = sky;
    // Far scenery fades into the sky, not into a grey wall.
    settings.fog.color = sky;
}
