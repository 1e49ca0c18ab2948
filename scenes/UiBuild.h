#pragma once

#include <string>

#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// Helpers for the scene builders that lay out interface widgets.
namespace uibuild {

// Points of a parent rectangle as anchors: (0, 0) top-left to (1, 1) bottom-right.
inline constexpr engine::Vec2 kTopLeft{0.0f, 0.0f};
inline constexpr engine::Vec2 kTopRight{1.0f, 0.0f};
inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kBottomLeft{0.0f, 1.0f};
inline constexpr engine::Vec2 kBottomCentre{0.5f, 1.0f};
inline constexpr engine::Vec2 kBottomRight{1.0f, 1.0f};

// A widget object under parent: a fixed size, its pivot at the anchor, moved by position.
engine::GameObject& widget(engine::Scene& scene, engine::GameObject& parent,
                           const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size);

}  // namespace uibuild
