#include "engine/platform/RenderPreset.h"

namespace engine {

namespace {
constexpr float kLowRenderScale = 0.5f;
}

std::optional<RenderPreset> presetNamed(std::string_view name) {
    if (name == "low") return RenderPreset{"low", false, false, kLowRenderScale, 2, 1, 1};
    if (name == "high") return RenderPreset{"high", true, true, 1.0f, 4, 1, 2};
    return std::nullopt;
}

}  // namespace engine
