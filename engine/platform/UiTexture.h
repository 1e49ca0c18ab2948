#pragma once

#include <imgui.h>

#include "engine/core/ui/Rect.h"

namespace engine {

// Where the interface finds a picture: ImGui's texture and the part of it the picture fills
// (texture coordinates). Pictures that share one texture are drawn in one batch.
struct UiTexture {
    ImTextureID id{};
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f};
    bool found = false;

    UiTexture() = default;
    // A texture of its own, found when the id is not null.
    UiTexture(ImTextureID texture) : id(texture), found(texture != ImTextureID{}) {}  // NOLINT
    UiTexture(ImTextureID texture, Rect part) : id(texture), uv(part), found(true) {}

    // A part of this picture, in its own texture coordinates, as coordinates of the texture.
    Rect part(const Rect& of) const {
        return {uv.x + of.x * uv.width, uv.y + of.y * uv.height, of.width * uv.width,
                of.height * uv.height};
    }
};

// The atlas read at its nearest texel rather than filtered: for pictures drawn square to the
// screen, on whole pixels, at exactly the size of one of the atlas's levels.
inline const ImTextureID kAtlasTexelForTexel{};

}  // namespace engine
