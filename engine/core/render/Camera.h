#pragma once

#include <cstdint>

#include "engine/core/render/RenderComponent.h"
#include "engine/core/render/RenderTexture.h"

namespace engine {

// The part of the target a camera draws into, as fractions of its width and height,
// measured from the top-left corner.
struct ViewportRect {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
};

// Draws the scene as seen from its object, looking along +Z with +Y up, into the screen or
// into a render texture. Cameras on the same target draw in order of depth, lowest first.
class Camera : public RenderComponent {
  public:
    enum class Clear { Color, DepthOnly };

    Kind kind() const override { return Kind::Camera; }

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in metres, when orthographic
    float depth = 0.0f;
    RenderTexturePtr targetTexture;  // null: the screen
    // Into a render texture, a camera may draw only every n-th frame: a map or a mirror needs
    // fewer pictures than the screen, which its cameras draw every frame.
    int framesPerPicture = 1;
    Clear clear = Clear::Color;
    Color backgroundColor = {0.45f, 0.62f, 0.85f, 1.0f};
    ViewportRect rect;
    // The layers it draws, one bit per layer (MeshRenderer::layer): all of them by default.
    std::uint32_t cullingMask = kAllLayers;
    static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
};

}  // namespace engine
