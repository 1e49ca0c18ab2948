/*
 * Turns the world's ambient light into a blend factor between the night and day colours and writes
 * the result to the sky, the fog and the cameras' backgrounds on each update.
 */
#include "scenes/prefabs/SkyColour.h"

#include "engine/core/render/Camera.h"
#include "engine/core/render/Light.h"
#include "engine/core/render/RenderSettings.h"

namespace {
float luminance(engine::Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}
}  // namespace

// Compares brightness alone, so a tinted ambient light counts only by its luminance.
float SkyColour::daylight(engine::Color ambient) const {
    return engine::inverseLerp(luminance(nightAmbient), luminance(dayAmbient), luminance(ambient));
}

void SkyColour::update() {
    engine::RenderSettings& settings = engine::renderSettings(world());
    const float light = daylight(settings.ambientColor);
    engine::Sky& sky = settings.sky;
    sky.enabled = true;
    sky.zenith = engine::lerp(night.zenith, day.zenith, light);
    sky.horizon = engine::lerp(night.horizon, day.horizon, light);
    sky.haze = engine::lerp(night.haze, day.haze, light);
    const engine::Light* sun = settings.sun();
    // Without a sun the colour is black, leaving no disc or glow.
    sky.sun = sun ? sun->color : engine::Color::black();
    for (engine::Camera* camera : cameras)
        if (camera) camera->backgroundColor = sky.haze;
    settings.fog.color = sky.haze;
}
