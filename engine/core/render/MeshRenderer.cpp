#include "engine/core/render/MeshRenderer.h"

namespace engine {

Color MeshRenderer::color() const {
    if (colorOverride_) return *colorOverride_;
    return sharedMaterial ? sharedMaterial->color : Color::white();
}

}  // namespace engine
