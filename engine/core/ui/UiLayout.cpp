/*
 * Turns the object hierarchy into screen rectangles by passing a frame down from a canvas, each
 * step deriving a child's frame from its parent's. The layout step applies clipping and the rect
 * transform; the animated step adds the animator's slide, scale and fade on top of it.
 * Single-object queries climb the parents to a canvas and then replay those steps downwards, while
 * the visitor recurses from the root canvases. Nothing is cached, so a result holds only until a
 * transform or animator changes.
 */
#include "engine/core/ui/UiLayout.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

namespace {

// Scales the corner's distance from the point, which therefore stays put: x 100, width 200, scaled
// by 0.5 about x 200, gives x 150, width 100.
Rect scaledAbout(const Rect& r, Vec2 point, float s) {
    Vec2 lo = point + (r.min() - point) * s;
    return {lo.x, lo.y, r.width * s, r.height * s};
}

}  // namespace

UiFrame UiLayout::canvasFrame(const Canvas& canvas) {
    UiFrame frame;
    frame.rect = canvas.screenRect();
    frame.pixelsPerUnit = canvas.scaleFactor();
    return frame;
}

UiFrame UiLayout::laidOut(const UiFrame& parent, const GameObject& child) {
    UiFrame frame = parent;
    if (parent.clipsChildren) {
        // Nested clips narrow to their overlap. The parent's rectangle used here already includes
        // its animation when the caller passed an animated frame.
        frame.clip = parent.clipped ? parent.clip.intersection(parent.rect) : parent.rect;
        frame.clipped = true;
    }
    const auto* rt = child.getComponent<RectTransform>();
    // Set afresh because the copied frame carries the parent's flag, which must not pass to a
    // child that does not clip.
    frame.clipsChildren = rt && rt->clipsChildren;
    if (rt) {
        frame.rect = rt->layout(parent.rect, parent.pixelsPerUnit);
        if (rt->scale != 1.0f) {
            Vec2 pivot = frame.rect.min() + frame.rect.size().scaled(rt->pivot);
            frame.rect = scaledAbout(frame.rect, pivot, rt->scale);
            frame.pixelsPerUnit *= rt->scale;
        }
    }
    return frame;
}

UiFrame UiLayout::childFrame(const UiFrame& parent, const GameObject& child) {
    UiFrame frame = laidOut(parent, child);
    const auto* rt = child.getComponent<RectTransform>();
    const auto* anim = child.getComponent<Animator>();
    if (!anim || !anim->enabled()) return frame;

    // The slide is measured in the parent's units, so the widget's own scale does not change its
    // distance. It comes before scaling, so the pivot is taken from the moved rectangle.
    Vec2 offset = anim->slideOffset() * parent.pixelsPerUnit;
    frame.rect.x += offset.x;
    frame.rect.y += offset.y;
    float s = anim->scale();
    Vec2 pivot = rt ? rt->pivot : Vec2{0.5f, 0.5f};
    frame.rect = scaledAbout(frame.rect, frame.rect.min() + frame.rect.size().scaled(pivot), s);
    frame.pixelsPerUnit *= s;
    frame.alpha *= anim->alpha();
    return frame;
}

std::optional<UiFrame> UiLayout::frameOf(const GameObject& object) {
    return frameOf(object, true);
}

std::optional<UiFrame> UiLayout::restingFrameOf(const GameObject& object) {
    return frameOf(object, false);
}

std::optional<UiFrame> UiLayout::frameOf(const GameObject& object, bool animated) {
    std::vector<const GameObject*> chain;
    const Canvas* canvas = nullptr;
    // Stops at the nearest canvas, even one nested in another; an object that is itself a canvas
    // leaves the chain empty and gets the canvas frame.
    for (const GameObject* o = &object; o && !canvas; o = o->parent()) {
        canvas = o->getComponent<Canvas>();
        if (!canvas) chain.push_back(o);
    }
    if (!canvas) return std::nullopt;
    UiFrame frame = canvasFrame(*canvas);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        frame = animated ? childFrame(frame, **it) : laidOut(frame, **it);
    return frame;
}

std::optional<UiFrame> UiLayout::shownFrame(const GameObject& object) {
    // From the object up to the outermost canvas: canvases inside it are laid out as widgets.
    std::vector<const GameObject*> path;
    const Canvas* root = nullptr;
    size_t rootAt = 0;
    for (const GameObject* o = &object; o; o = o->parent()) {
        path.push_back(o);
        if (const auto* canvas = o->getComponent<Canvas>()) {
            root = canvas;
            rootAt = path.size() - 1;
        }
    }
    if (!root || !root->isActiveAndEnabled()) return std::nullopt;
    UiFrame frame = canvasFrame(*root);
    // Walks from just below the root down to the object at index 0; with the root at index 2 it
    // visits 1, then 0. One inactive or hidden ancestor ends the search.
    for (size_t i = rootAt; i-- > 0;) {
        if (!path[i]->activeSelf()) return std::nullopt;
        frame = childFrame(frame, *path[i]);
        if (frame.hidden()) return std::nullopt;
    }
    return frame;
}

std::vector<Canvas*> UiLayout::rootCanvases(const Scene& scene) {
    std::vector<Canvas*> roots;
    for (Component* c : scene.components()) {
        auto* canvas = dynamic_cast<Canvas*>(c);
        if (!canvas || !canvas->isActiveAndEnabled()) continue;
        // A canvas above rules this one out even when that canvas is disabled.
        GameObject* up = canvas->gameObject().parent();
        while (up && !up->getComponent<Canvas>()) up = up->parent();
        if (!up) roots.push_back(canvas);
    }
    // Stable, so canvases with equal sorting order keep the scene's component order.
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

void UiLayout::pin(GameObject& object, const Rect& onScreen, float pixelsPerUnit) {
    auto* rt = object.getComponent<RectTransform>();
    const GameObject* parent = object.parent();
    // The resting frame keeps a slide or scale in progress out of the stored position.
    std::optional<UiFrame> around = parent ? restingFrameOf(*parent) : std::nullopt;
    if (!rt || !around || around->pixelsPerUnit <= 0.0f || pixelsPerUnit <= 0.0f) return;
    // Its pivot stays, so that it still grows and turns about the same point of itself.
    rt->anchorMin = rt->anchorMax = Vec2{0.0f, 0.0f};
    Vec2 pivotAt = onScreen.min() + onScreen.size().scaled(rt->pivot);
    // With the parent's corner at x 100, 2 pixels per unit and the pivot wanted at x 400, this
    // stores 150. For a width of 200 at 4 pixels per unit, the size becomes 50 and the scale 2.
    rt->anchoredPosition = (pivotAt - around->rect.min()) / around->pixelsPerUnit;
    rt->sizeDelta = onScreen.size() / pixelsPerUnit;
    rt->scale = pixelsPerUnit / around->pixelsPerUnit;
}

void UiLayout::visitChildren(GameObject& parent, const UiFrame& frame, const Visitor& visit) {
    for (GameObject* child : parent.children()) {
        if (!child->activeSelf()) continue;
        UiFrame childAt = childFrame(frame, *child);
        // Skips the whole subtree, since children inherit the zero opacity or scale.
        if (childAt.hidden()) continue;
        visit(*child, childAt);
        visitChildren(*child, childAt, visit);
    }
}

}  // namespace engine
