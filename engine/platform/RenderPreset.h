#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Picture quality. "low" keeps a weak phone (or two CPU cores drawing in software) at the
// target frame rate: lighting per vertex and the 3D scene drawn at a lower resolution.
// "high" lights every pixel and casts shadows.
struct RenderPreset {
    std::string name;
    bool perPixelLighting = false;
    bool shadows = false;
    float renderScale = 1.0f;  // of the window's resolution, for the 3D scene only
};

std::optional<RenderPreset> presetNamed(std::string_view name);

}  // namespace platform
