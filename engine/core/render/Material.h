#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Vec2.h"
#include "engine/core/render/Texture.h"

namespace engine {

// How a surface looks. One material may be shared by many renderers: changing it changes
// them all (the way lamps switch between a lit and an unlit material).
struct Material {
    std::string name;
    Color color = Color::white();     // alpha below 1 makes the surface see-through
    Color emission = Color::black();  // light of its own, added whatever the lighting
    bool lit = true;                  // false: shows color flat, as a lamp lens or a sign
    // A picture over the surface, multiplied by the colour; it repeats `tiling` times per unit
    // of the mesh's texture coordinates (meshes without coordinates show its first pixel).
    TexturePtr texture;
    Vec2 tiling{1.0f, 1.0f};
    // A highlight where the light's reflection meets the eye: 0 none, 1 as bright as the
    // light (lacquered paint, glass); shininess makes it smaller and sharper.
    float specular = 0.0f;
    float shininess = 32.0f;
    // Above 0 the surface wins the depth test against surfaces it lies on or just above (paint
    // on a road, a lamp lens on a body), however far away: a larger value for each layer.
    float depthBias = 0.0f;
    bool fog = true;  // false: the distance fog leaves it alone
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(std::string name, Color color, Color emission = Color::black(),
                                bool lit = true) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->color = color;
    material->emission = emission;
    material->lit = lit;
    return material;
}

}  // namespace engine
