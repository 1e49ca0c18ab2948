/*
 * Compares the brightness of the ambient light with a daytime reference and blends the listed
 * cameras' background between night and day.
 */
#include "scenes/SkyColour.h"

#include "engine/core/render/Camera.h"
#include "engine/core/render/RenderSettings.h"

namespace {
float luminance(engine::Color c) {
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}
}  // namespace

float SkyColour::daylight(engine::Color ambient) const {
    const float day = luminance(dayAmbient);
    // A black reference counts as full day, which avoids dividing by zero.
    return day > 0.0f ? engine::clamp01(luminance(ambient) / day) : 1.0f;
}

void SkyColour::update() {
    const float light = daylight(engine::renderSettings(world()).ambientColor);
    const engine::Color sky = engine::lerp(nightSky, daySky, light);
    for (engine::Camera* camera : cameras)
        if (camera) camera->backgroundColor = sky;
}
