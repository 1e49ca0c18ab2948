#pragma once

#include <string>

#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

// Helpers for the scene builders that lay out interface widgets.
namespace uibuild {

// Points of a parent rectangle as anchors: (0, 0) top-left to (1, 1) bottom-right.
inline constexpr engine::Vec2 kTopLeft{0.0f, 0.0f};
inline constexpr engine::Vec2 kTopCentre{0.5f, 0.0f};
inline constexpr engine::Vec2 kTopRight{1.0f, 0.0f};
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kBottomLeft{0.0f, 1.0f};
inline constexpr engine::Vec2 kBottomCentre{0.5f, 1.0f};
inline constexpr engine::Vec2 kBottomRight{1.0f, 1.0f};

// A widget's anchor point on its parent, the offset of its own matching point (its pivot)
// from there, and its size.
struct Place {
    engine::Vec2 anchor;
    engine::Vec2 position;
    engine::Vec2 size;
};

// A widget object under parent: a fixed size, its pivot at the anchor, moved by position.
engine::GameObject& widget(engine::Scene& scene, engine::GameObject& parent,
                           const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size);
engine::GameObject& widget(engine::Scene& scene, engine::GameObject& parent,
                           const std::string& name, const Place& place);

// A centred, unwrapped label filling its parent, that lets touches through to it: the
// caption of a button whose picture alone would not tell what it does.
engine::Text& caption(engine::Scene& scene, engine::GameObject& parent, const std::string& text,
                      float fontSize);

}  // namespace uibuild
