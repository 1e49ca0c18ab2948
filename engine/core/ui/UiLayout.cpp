/*
 * Computes where widgets are on the screen by starting from a canvas's frame and applying one
 * child step per level. The same step serves the lookup of a single object and the walk over
 * everything visible, and it includes the animators' current slide, scale and opacity. Nothing is
 * stored between calls, so each result reflects the state at that moment.
 */
#include "engine/core/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

namespace {

Rect scaledAbout(const Rect& r, Vec2 point, float s) {
    // A span of 0 to 100 scaled by 0.5 about 50 starts at 50 - 50 * 0.5 = 25 and is 50 wide, so
    // the given point stays put.
    Vec2 lo = point + (r.min() - point) * s;
    return {lo.x, lo.y, r.width * s, r.height * s};
}

}  // namespace

UiFrame UiLayout::canvasFrame(const Canvas& canvas) {
    return {canvas.screenRect(), canvas.scaleFactor(), 1.0f};
}

UiFrame UiLayout::childFrame(const UiFrame& parent, const GameObject& child) {
    // An object without a RectTransform keeps its parent's rectangle, so children below it are
    // laid out as if it were not there.
    UiFrame frame = parent;
    const auto* rt = child.getComponent<RectTransform>();
    if (rt) frame.rect = rt->layout(parent.rect, parent.pixelsPerUnit);
    const auto* anim = child.getComponent<Animator>();
    if (!anim || !anim->enabled()) return frame;

    // The slide is measured at the parent's scale, so the widget's own animated scale does not
    // shorten it.
    Vec2 offset = anim->slideOffset() * parent.pixelsPerUnit;
    frame.rect.x += offset.x;
    frame.rect.y += offset.y;
    float s = anim->scale();
    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    frame.rect = scaledAbout(frame.rect, frame.rect.min() + frame.rect.size().scaled(pivot), s);
    // Passed on to the children, so their offsets and sizes shrink or grow with this widget.
    frame.pixelsPerUnit *= s;
    frame.alpha *= anim->alpha();
    return frame;
}

std::optional<UiFrame> UiLayout::frameOf(const GameObject& object) {
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    for (const GameObject* o = &object; o && !canvas; o = o->parent()) {
        canvas = o->getComponent<Canvas>();
        if (!canvas) chain.push_back(o);
    }
    if (!canvas) return std::nullopt;
    UiFrame frame = canvasFrame(*canvas);
    // The chain was gathered from the object upwards, while frames build from the canvas down,
    // hence the reverse order.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = childFrame(frame, **it);
    return frame;
}

std::vector<Canvas*> UiLayout::rootCanvases(const Scene& scene) {
    std::vector<Canvas*> roots;
    for (Component* c : scene.components()) {
        auto* canvas = dynamic_cast<Canvas*>(c);
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        GameObject* up = canvas->gameObject().parent();
        while (up && !up->getComponent<Canvas>()) up = up->parent();
        // A canvas inside another is left out here, so the walk from the outer one does not visit
        // it twice.
        if (!up) roots.push_back(canvas);
    }
    // Lower orders come first and so lie further back; the stable sort keeps canvases of equal
    // order as the scene lists them.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
    });
    return roots;
}

void UiLayout::forEachVisible(const Scene& scene, const Visitor& visit) {
    for (Canvas* canvas : rootCanvases(scene)) {
        UiFrame frame = canvasFrame(*canvas);
        visit(canvas->gameObject(), frame);
        visitChildren(canvas->gameObject(), frame, visit);
    }
}

void UiLayout::visitChildren(GameObject& parent, const UiFrame& frame, const Visitor& visit) {
    for (GameObject* child : parent.children()) {
        if (!child->activeSelf()) continue;
        UiFrame childAt = childFrame(frame, *child);
        // Skips the whole subtree, as opacity and scale multiply down the levels and a zero would
        // carry on to the children.
        if (childAt.hidden()) continue;
        // The parent is visited before its children, which puts them in front of it for callers
        // that take later visits as nearer.
        visit(*child, childAt);
        visitChildren(*child, childAt, visit);
    }
}

}  // namespace engine
