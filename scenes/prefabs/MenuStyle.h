#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Vec2.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/TextAnchor.h"
#include "scenes/prefabs/UiBuild.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class Text;
}  // namespace engine

// The look of the main menu's widgets in one place: dark glass panels with a red accent,
// white type, round icon buttons. Sizes are reference units of the 1280 x 720 canvas.
namespace menustyle {

inline constexpr engine::Color kAccent{0.85f, 0.14f, 0.11f, 1.0f};
inline constexpr engine::Color kAccentDark{0.55f, 0.07f, 0.06f, 1.0f};
inline constexpr engine::Color kGlass{0.08f, 0.1f, 0.14f, 0.94f};
inline constexpr engine::Color kGlassLight{0.17f, 0.2f, 0.27f, 0.92f};
inline constexpr engine::Color kDim{0.0f, 0.0f, 0.0f, 0.6f};
inline constexpr engine::Color kGold{1.0f, 0.78f, 0.2f, 1.0f};
inline constexpr engine::Color kMuted{0.7f, 0.73f, 0.8f, 1.0f};
inline constexpr engine::Color kInk{0.08f, 0.09f, 0.12f, 1.0f};

inline constexpr float kTitleSize = 40.0f;
inline constexpr float kHeadingSize = 28.0f;
inline constexpr float kBodySize = 20.0f;
inline constexpr float kSmallSize = 16.0f;
// Labels this large or larger are set in the bold face.
inline constexpr float kBoldFrom = 24.0f;

// Builds widgets under one parent at a time.
class Builder {
  public:
    Builder(engine::Scene& scene, engine::GameObject& parent) : scene_(scene), parent_(&parent) {}

    engine::Scene& scene() const { return scene_; }
    engine::GameObject& parent() const { return *parent_; }
    // A builder of the same scene for widgets under another parent.
    Builder under(engine::GameObject& parent) const { return {scene_, parent}; }

    engine::GameObject& widget(const std::string& name, const uibuild::Place& place) const;
    // An object filling the parent.
    engine::GameObject& layer(const std::string& name) const;
    // A sliced rounded plate ("RoundPlate", "PanelGlass" or "Pill") in a colour.
    engine::Image& plate(engine::GameObject& o, const char* picture, engine::Color color) const;
    engine::Image& panel(const std::string& name, const uibuild::Place& place,
                         engine::Color color = kGlass) const;
    engine::Image& icon(const std::string& name, const char* picture, const uibuild::Place& place,
                        engine::Color color = engine::Color::white()) const;
    engine::Image& picture(const std::string& name, const char* picture,
                           const uibuild::Place& place) const;
    engine::Text& label(const std::string& name, const std::string& text,
                        const uibuild::Place& place, float size = kBodySize,
                        engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) const;
    // A button on a plate with its caption centred, and an icon before it when one is named.
    engine::Button& button(const std::string& name, const std::string& caption,
                           const uibuild::Place& place, engine::Color color = kAccent,
                           const char* iconName = nullptr, float size = kBodySize) const;
    // A round button showing one icon on a plate of the given colour.
    engine::Button& roundButton(const std::string& name, const char* iconName,
                                const uibuild::Place& place, engine::Color plateColor = kGlass,
                                engine::Color iconColor = engine::Color::white()) const;

  private:
    engine::Scene& scene_;
    engine::GameObject* parent_;
};

// An animator on the object that fades it in while its flag "on" is set (closed, it is not
// drawn and takes no touches).
engine::Animator& fadingPanel(engine::GameObject& o, bool open = false);
// An animator sliding the object in from `offset` while its flag is set.
engine::Animator& slidingPanel(engine::GameObject& o, engine::Vec2 offset);
// A modal panel: a dimmed screen and a glass card of the given size in its centre. Returns
// the card; the dimmed layer (returned through `root`) carries the panel's animator.
engine::GameObject& modal(const Builder& ui, const std::string& name, engine::Vec2 size,
                          const std::string& title, engine::GameObject** root);
// Binds a handler to a button's click.
void onClick(engine::Button& button, std::function<void()> handler);

}  // namespace menustyle
