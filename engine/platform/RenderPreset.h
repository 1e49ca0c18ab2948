#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Picture quality. "low" keeps a weak phone (or two CPU cores drawing in software) at the
// target frame rate: lighting per vertex from fewer lights, the lighter models from nearer,
// and the 3D scene drawn at half the resolution and filtered up to the window's. "high" lights
// every pixel, casts shadows and smooths its edges with four samples a pixel.
struct RenderPreset {
    std::string name;
    bool perPixelLighting = false;
    bool shadows = false;
    float renderScale = 1.0f;  // of the window's resolution, for the 3D scene only
    int multisamples = 0;      // samples a pixel of the 3D scene takes, for smooth edges (0: one)
    // How far a model's detailed form reaches, as a share of its own far-model distance. A CPU
    // renderer pays for every triangle whatever its size, and in the half-size picture the
    // lighter car is hard to tell from the detailed one already behind the chase camera.
    float detailReach = 1.0f;
    // Lights each object takes, by kind, while any of the kind is lit. Fixed, so that a camera
    // seeing other lights never makes the shaders be generated again.
    int pointLights = 4, directionalLights = 1, spotLights = 2;
};

std::optional<RenderPreset> presetNamed(std::string_view name);

// The key of the saved game that keeps the player's choice of preset, by name.
inline constexpr std::string_view kPresetKey = "Preset";
// A float key of the saved game: when set, the render scale of the presets that draw the 3D
// scene smaller than the window ("low"), for a machine that can afford a sharper picture.
inline constexpr std::string_view kRenderScaleKey = "RenderScale";

// The preset that suits a graphics device, by OpenGL's renderer string: "low" for Mesa's
// software rasterisers (llvmpipe, softpipe) and the other CPU renderers, and when the
// device is unknown; "high" on a graphics card.
std::string_view presetSuiting(std::string_view glRenderer);

}  // namespace engine
