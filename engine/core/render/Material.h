#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// How a surface looks. One material may be shared by many renderers: changing it changes
// them all (the way lamps switch between a lit and an unlit material).
struct Material {
    std::string name;
    Color color = Color::white();     // alpha below 1 makes the surface see-through
    Color emission = Color::black();  // light of its own, added whatever the lighting
    bool lit = true;                  // false: shows color flat, as a lamp lens or a sign
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr makeMaterial(std::string name, Color color, Color emission = Color::black(),
                                bool lit = true) {
    return std::make_shared<Material>(Material{std::move(name), color, emission, lit});
}

}  // namespace engine
