/*
 * Turns a screen's pixel size and density into the scale and minimum sizes that layouts use, and
 * creates the basic widget objects under a parent. A layout takes its sizing first, may shrink it
 * to fit tighter, and then places widgets in reference units.
 */
#include "scenes/prefabs/UiBuild.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"

namespace uibuild {

namespace {
constexpr float kShortSide = 720.0f;  // units on the shorter side of the screen
constexpr float kLongSide = 1100.0f;  // units the longer side keeps at least
constexpr float kFingerPx = 44.0f;
constexpr float kFingerMm = 9.0f;
constexpr float kTextPx = 16.0f;
constexpr float kSmallScreenTextPx = 12.0f;
constexpr float kTextMm = 1.9f;
}  // namespace

bool isPortrait(const engine::Screen& screen) {
    // A square screen counts as landscape.
    return screen.height() > screen.width();
}

engine::UiSizing sizingFor(const engine::Screen& screen, float physicalShare) {
    const float shortSide = std::min(screen.size().x, screen.size().y);
    const float longSide = std::max(screen.size().x, screen.size().y);
    const float mm = screen.pixelsPerMillimetre() * physicalShare;
    engine::UiSizing sizing;
    // The tighter side decides: 1024x768 would allow 768/720 = 1.07 by its short side but only
    // 1024/1100 = 0.93 by its long one, so it gets 0.93.
    sizing.scale = std::min(shortSide / kShortSide, longSide / kLongSide);
    sizing.fingerPx = std::max(kFingerPx, kFingerMm * mm);
    // A short side of 630 px gives 14 px, and 540 px or less gives 12. The millimetre minimum
    // comes after the clamp, so a dense screen can still go above 16.
    float textPx = std::clamp(kTextPx * shortSide / kShortSide, kSmallScreenTextPx, kTextPx);
    sizing.textPx = std::max(textPx, kTextMm * mm);
    sizing.marginPx = kMargin * sizing.scale;
    sizing.gapPx = kGap * sizing.scale;
    return sizing;
}

engine::UiSizing shrunk(engine::UiSizing sizing, float factor) {
    // Margin and gap were derived from the scale, so they take the same factor and remain 20 and
    // 10 units.
    sizing.scale *= factor;
    sizing.marginPx *= factor;
    sizing.gapPx *= factor;
    return sizing;
}

engine::GameObject& widget(engine::Scene& scene, engine::GameObject& parent,
                           const std::string& name, engine::Vec2 anchor, engine::Vec2 position,
                           engine::Vec2 size) {
    engine::GameObject& o = scene.createObject(name, &parent);
    o.addComponent<engine::RectTransform>().place(anchor, position, size);
    return o;
}

engine::GameObject& widget(engine::Scene& scene, engine::GameObject& parent,
                           const std::string& name, const Place& place) {
    return widget(scene, parent, name, place.anchor, place.position, place.size);
}

engine::Text& caption(engine::Scene& scene, engine::GameObject& parent, const std::string& text,
                      float fontSize) {
    engine::GameObject& o = scene.createObject("Caption", &parent);
    o.addComponent<engine::RectTransform>().stretchToParent();
    auto& label = o.addComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.wrap = false;
    return label;
}

}  // namespace uibuild
