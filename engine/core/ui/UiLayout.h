#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/ui/UiFrame.h"

namespace engine {

class Canvas;
class GameObject;
class Scene;

// Lays widgets out down the object hierarchy, from each canvas to its descendants.
class UiLayout {
  public:
    using Visitor = std::function<void(GameObject&, const UiFrame&)>;

    static UiFrame canvasFrame(const Canvas& canvas);
    // A child's frame inside its parent's: its rect transform (or the whole parent when it has
    // none), then the slide, scale and fade of its animator.
    static UiFrame childFrame(const UiFrame& parent, const GameObject& child);
    // The object's frame now, whether or not it is active; nullopt when no canvas is above it.
    static std::optional<UiFrame> frameOf(const GameObject& object);
    // The object's frame with every panel above it and itself at rest, as if open: without the
    // slide, scale and fade of their animators. Where pin lays a widget out.
    static std::optional<UiFrame> restingFrameOf(const GameObject& object);
    // The object's frame if forEachVisible would visit it now: active, not faded out or scaled
    // away, under an enabled canvas.
    static std::optional<UiFrame> shownFrame(const GameObject& object);
    // Puts a widget on a rectangle of the screen, in pixels, with its contents drawn at
    // pixelsPerUnit: it keeps to its parent's top-left corner from then on, and its pivot, so
    // it grows and turns about the same point of itself as before, and its panels' animators
    // move it from there (a closed panel slid away comes back to it). Its parent must be
    // where it will stay (pin parents before their children); nothing happens to a widget with
    // no rect transform or no canvas above it.
    static void pin(GameObject& object, const Rect& onScreen, float pixelsPerUnit);

    // The enabled canvases that are not inside another, in drawing order.
    static std::vector<Canvas*> rootCanvases(const Scene& scene);
    // Every active, visible widget object in drawing order: canvases by sorting order, then
    // parents before children and earlier siblings before later ones. What comes later is on top.
    static void forEachVisible(const Scene& scene, const Visitor& visit);

  private:
    static std::optional<UiFrame> frameOf(const GameObject& object, bool animated);
    static UiFrame laidOut(const UiFrame& parent, const GameObject& child);
    static void visitChildren(GameObject& parent, const UiFrame& frame, const Visitor& visit);
};

}  // namespace engine
