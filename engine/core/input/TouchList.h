#pragma once

#include <vector>

#include "engine/core/input/InputEvent.h"
#include "engine/core/input/Touch.h"

namespace engine {

// The fingers on the screen this frame, in the order they touched down.
class TouchList {
  public:
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* find(int fingerId) const;

    // Drops the touches that ended last frame and marks the others stationary.
    void beginFrame();
    // Applies one event to this frame. Returns false when the event belongs to a later frame:
    // a finger that touched down this frame cannot also end in it, or the touch-down would
    // never be seen.
    bool apply(const TouchEvent& event);

  private:
    Touch* findMutable(int fingerId);
    void moveTo(Touch& touch, Vec2 position);

    std::vector<Touch> touches_;
};

}  // namespace engine
