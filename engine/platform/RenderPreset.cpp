#include "engine/platform/RenderPreset.h"

namespace platform {

namespace {
constexpr float kLowRenderScale = 0.75f;
}

std::optional<RenderPreset> presetNamed(std::string_view name) {
    if (name == "low") return RenderPreset{"low", false, false, kLowRenderScale};
    if (name == "high") return RenderPreset{"high", true, true, 1.0f};
    return std::nullopt;
}

}  // namespace platform
