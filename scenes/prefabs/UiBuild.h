#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/core/ui/UiSizing.h"

namespace engine {
class GameObject;
class Scene;
class Screen;
class Text;
}  // namespace engine

// Helpers for the scene builders that lay out interface widgets, and the sizes every screen of
// the game keeps to, whatever its shape and density (the driving screen, the menus, the
// garage):
//
// - Widgets are built in reference units. A landscape screen is drawn for 1280 x 720 units:
//   a unit is a pixel at 1280x720, and a screen gets as many pixels per unit as keep 720 units
//   on its height and 1100 on its width (a 4:3 screen has room to spare in height, a 21:9 one
//   in width). A portrait screen is drawn for 720 x 1280 units in the same way, its width and
//   height swapped. That is the screen's scale.
// - Anything a finger presses is at least 44 px and at least 9 mm across at the screen's
//   density, on its shorter side: on a phone a key grows past the scale.
// - Text is at least 16 px on a screen whose shorter side is 720 px or more, at least 12 px
//   on smaller ones (in between, in proportion), and at least 1.9 mm tall on dense screens.
//   Write no text under 16 units, so the scale alone makes it big enough at 1280x720.
// - A widget that would be smaller is drawn at the pixels per unit that makes it big enough,
//   its whole panel with it, so it keeps its shape (engine::UiSizing::scaleFor).
// - Every control keeps 20 units from the edges of the screen's safe area (no notch or
//   rounded corner covers it) and 10 units from its neighbours; no two widgets overlap.
namespace uibuild {

inline constexpr float kMargin = 20.0f;  // units
inline constexpr float kGap = 10.0f;

// The sizes above for this screen, at its full scale. A layout that cannot fit them all on a
// small dense screen may ask for a share of the millimetre sizes (never of the pixel ones).
engine::UiSizing sizingFor(const engine::Screen& screen, float physicalShare = 1.0f);
// A scale smaller than the screen's own, where a layout has to fit tighter: the minimum sizes
// stay as they are.
engine::UiSizing shrunk(engine::UiSizing sizing, float factor);
bool isPortrait(const engine::Screen& screen);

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
