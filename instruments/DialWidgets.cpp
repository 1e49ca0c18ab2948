/*
 * Turns dial parts and copies them with their widgets. A node's angle lives twice, on its
 * transform and on its RectTransform with the opposite sign, and setAngle writes both. cloneWidget
 * hands over to copyTree, which walks the source tree and calls copyWidgets on each node.
 */
#include "instruments/DialWidgets.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"

namespace dial {

using engine::GameObject;

namespace {

void copyGraphic(const engine::Graphic& from, engine::Graphic& to) {
    to.color = from.color;
    to.raycastTarget = from.raycastTarget;
}

// Copies RectTransform, Image and Text alone; a source node's other components do not reach the
// copy. A field added to these widgets has to be copied here by hand.
void copyWidgets(const GameObject& from, GameObject& to) {
    if (const auto* rt = from.getComponent<engine::RectTransform>()) {
        auto& copy = to.addComponent<engine::RectTransform>();
        copy.anchorMin = rt->anchorMin;
        copy.anchorMax = rt->anchorMax;
        copy.pivot = rt->pivot;
        copy.anchoredPosition = rt->anchoredPosition;
        copy.sizeDelta = rt->sizeDelta;
        copy.rotation = rt->rotation;
    }
    if (const auto* image = from.getComponent<engine::Image>()) {
        auto& copy = to.addComponent<engine::Image>();
        copyGraphic(*image, copy);
        copy.sprite = image->sprite;
        copy.fillMethod = image->fillMethod;
        copy.fillOrigin = image->fillOrigin;
        copy.fillClockwise = image->fillClockwise;
        copy.setFillAmount(image->fillAmount());
    }
    if (const auto* text = from.getComponent<engine::Text>()) {
        auto& copy = to.addComponent<engine::Text>();
        copyGraphic(*text, copy);
        copy.text = text->text;
        copy.fontSize = text->fontSize;
        copy.alignment = text->alignment;
        copy.wrap = text->wrap;
    }
}

GameObject& copyTree(const GameObject& source, GameObject& parent) {
    GameObject& copy = parent.scene().createObject(source.name(), &parent);
    copy.setTag(source.tag());
    copy.transform().setLocalPosition(source.transform().localPosition());
    copy.transform().setLocalRotation(source.transform().localRotation());
    copy.transform().setLocalScale(source.transform().localScale());
    copyWidgets(source, copy);
    for (const GameObject* child : source.children()) copyTree(*child, copy);
    // Set last, once the whole subtree under the copy is built.
    copy.setActive(source.activeSelf());
    return copy;
}

}  // namespace

void setAngle(GameObject& node, float degrees) {
    node.transform().setLocalEulerAngles({0.0f, 0.0f, degrees});
    if (auto* rt = node.getComponent<engine::RectTransform>()) rt->rotation = -degrees;
}

engine::Vec2 turnedOffset(engine::Vec2 offset, float degrees) {
    // Screen y grows downwards, so an anticlockwise turn on the screen is this one.
    float r = degrees * engine::kDegToRad;
    float c = std::cos(r), s = std::sin(r);
    // An offset of (0, -10), straight above the centre, turned by 90 has c about 0 and s = 1 and
    // lands at (-10, 0), to the left.
    return {offset.x * c + offset.y * s, -offset.x * s + offset.y * c};
}

GameObject& cloneWidget(const GameObject& source, GameObject& parent) {
    return copyTree(source, parent);
}

}  // namespace dial
