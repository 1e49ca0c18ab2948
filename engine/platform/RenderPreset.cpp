#include "engine/platform/RenderPreset.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {
constexpr float kLowRenderScale = 0.45f;
// Cars draw their detailed model within 25 m of a camera; on "low" within 4 m: the cockpit's
// view, not the chase camera's 7 m.
constexpr float kLowDetailReach = 0.16f;
constexpr int kHighMultisamples = 4;
// Renderer strings of the drivers that draw on the CPU, in lower case.
constexpr std::array<std::string_view, 5> kSoftwareRenderers{"llvmpipe", "softpipe", "swiftshader",
                                                             "software rasterizer", "swrast"};
}  // namespace

std::optional<RenderPreset> presetNamed(std::string_view name) {
    if (name == "low")
        return RenderPreset{"low", false, false, kLowRenderScale, 0, kLowDetailReach, 2, 1, 2};
    if (name == "high")
        return RenderPreset{"high", true, true, 1.0f, kHighMultisamples, 1.0f, 4, 1, 2};
    return std::nullopt;
}

std::string_view presetSuiting(std::string_view glRenderer) {
    std::string name(glRenderer);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (name.empty()) return "low";
    for (std::string_view software : kSoftwareRenderers)
        if (name.find(software) != std::string::npos) return "low";
    return "high";
}

}  // namespace engine
