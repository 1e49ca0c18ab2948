#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/render/Material.h"
#include "engine/core/render/Mesh.h"
#include "engine/core/render/RenderComponent.h"

namespace engine {

// Draws a mesh with a material at its object's pose. Hidden while disabled or while its
// object is inactive.
class MeshRenderer : public RenderComponent {
  public:
    MeshRenderer() = default;
    MeshRenderer(MeshPtr mesh, MaterialPtr material)
        : mesh(std::move(mesh)), sharedMaterial(std::move(material)) {}

    Kind kind() const override { return Kind::Mesh; }

    MeshPtr mesh;
    MaterialPtr sharedMaterial;
    bool castShadows = true;
    // A stand-in for a shadow (the soft patch under a car): drawn only while the renderer
    // casts no real shadows.
    bool onlyWithoutShadows = false;
    // Scenery that never moves: the renderer may batch it with its neighbours. The batch takes
    // a static renderer's mesh, material, layer, shadows and pose when it is enabled, and its
    // colour whenever that is set; to change the rest, disable it and enable it again.
    bool isStatic = false;
    // Cameras draw it when their culling mask holds this layer (0 to 31), as the minimap's
    // markers are seen by the map camera only. Only layer 0 is batched with static scenery.
    int layer = kDefaultLayer;
    static constexpr int kDefaultLayer = 0;
    // The layer's bit in a culling mask; layers outside 0 to 31 fall back to the default.
    std::uint32_t layerBit() const;

    // A lighter model for far away: each camera farther than farFrom metres from the object
    // draws farMesh in its place, or nothing while farMesh is null (a part too small to see
    // there). It takes the same material, so it has vertex colours if mesh has. With farFrom
    // at 0 every camera draws mesh; static scenery always draws mesh.
    MeshPtr farMesh;
    float farFrom = 0.0f;
    bool hasFarModel() const { return farFrom > 0.0f; }
    // Whether a camera this far from the object draws the far model, when the detailed one
    // reaches only this share of farFrom (a preset that saves triangles).
    bool drawsFarModelAt(float distance, float detailReach = 1.0f) const;
    // The mesh a camera this far from the object draws (null: nothing).
    const MeshPtr& meshAt(float distance) const;

    // This renderer's own colour in place of the material's (paint, brake tint, a red lamp
    // lens), as if it had its own copy of the material. A glowing material then glows in that
    // hue: its emission is multiplied by the colour.
    void setColor(Color color);
    void clearColor();
    const std::optional<Color>& colorOverride() const { return colorOverride_; }
    // What it shows: its own colour or its material's, and the glow that goes with it.
    Color color() const;
    Color emission() const;

  private:
    std::optional<Color> colorOverride_;
};

}  // namespace engine
