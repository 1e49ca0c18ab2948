/*
 * Creates interface objects under a parent and gives each a RectTransform, either placed by
 * anchor, offset and size or stretched over the parent. The returned references let a scene
 * builder add pictures, buttons or handlers to what was just made.
 */
#include "scenes/UiBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"

namespace uibuild {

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
    // The caption takes its rectangle from the parent instead of a size of its own, so the centred
    // text stays in the middle of the button.
    o.addComponent<engine::RectTransform>().stretchToParent();
    auto& label = o.addComponent<engine::Text>();
    label.text = text;
    label.fontSize = fontSize;
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.wrap = false;
    return label;
}

}  // namespace uibuild
