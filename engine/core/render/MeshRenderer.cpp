/*
 * Works out what a renderer shows: its own colour wins over the shared material's, and distance
 * picks the mesh.
 */
#include "engine/core/render/MeshRenderer.h"

namespace engine {

void MeshRenderer::setColor(Color color) {
    colorOverride_ = color;
    if (isStatic) lookChanged();
}

void MeshRenderer::clearColor() {
    colorOverride_.reset();
    if (isStatic) lookChanged();
}

Color MeshRenderer::color() const {
    if (colorOverride_) return *colorOverride_;
    return sharedMaterial ? sharedMaterial->color : Color::white();
}

Color MeshRenderer::emission() const {
    Color e = sharedMaterial ? sharedMaterial->emission : Color::black();
    if (!colorOverride_) return e;
    const Color& c = *colorOverride_;
    // Emission (1, 0.5, 0) under colour (0.5, 1, 1) glows (0.5, 0.5, 0); alpha stays the
    // material's.
    return {e.r * c.r, e.g * c.g, e.b * c.b, e.a};
}

bool MeshRenderer::drawsFarModelAt(float distance, float detailReach) const {
    // With farFrom 60 and detailReach 0.5 the switch comes beyond 30; at exactly 30 the detailed
    // mesh stays.
    return hasFarModel() && distance > farFrom * detailReach;
}

const MeshPtr& MeshRenderer::meshAt(float distance) const {
    return drawsFarModelAt(distance) ? farMesh : mesh;
}

std::uint32_t MeshRenderer::layerBit() const {
    // Shifting a 32-bit value by a negative amount or by 32 or more is undefined.
    bool valid = layer >= 0 && layer < 32;
    return std::uint32_t{1} << (valid ? layer : kDefaultLayer);
}

}  // namespace engine
