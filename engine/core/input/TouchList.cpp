/*
 * Keeps the fingers of the current frame. beginFrame ages the list left by the previous frame,
 * then apply folds in events one by one. A false return leaves the list untouched, so the same
 * event can be offered again after the next beginFrame.
 */
#include "engine/core/input/TouchList.h"

#include <algorithm>

namespace engine {

const Touch* TouchList::find(int fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

Touch* TouchList::findMutable(int fingerId) {
    return const_cast<Touch*>(static_cast<const TouchList*>(this)->find(fingerId));
}

void TouchList::beginFrame() {
    // Must run before the loop, which would overwrite the ending phases and keep lifted fingers
    // listed.
    std::erase_if(touches_, [](const Touch& t) { return t.ending(); });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
}

void TouchList::moveTo(Touch& touch, Vec2 position) {
    // Adds up within a frame: x going 10, 12, 15 gives a delta of 5.
    touch.deltaPosition += position - touch.position;
    touch.position = position;
}

bool TouchList::apply(const TouchEvent& event) {
    Touch* t = findMutable(event.fingerId);
    switch (event.kind) {
        case TouchEvent::Kind::Down:
            if (!t) {
                touches_.push_back({event.fingerId, event.position, {}, TouchPhase::Began});
                return true;
            }
            if (t->ending()) return false;  // the same finger again, after this frame's lift
            moveTo(*t, event.position);     // a second down without an up: the finger moved
            return true;
        case TouchEvent::Kind::Move:
            if (!t) return true;  // a finger we never saw touch down
            if (t->ending()) return false;
            if (event.position == t->position) return true;
            moveTo(*t, event.position);
            // A finger that lands and slides in one frame stays Began; the slide shows only in its
            // delta.
            if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
            return true;
        case TouchEvent::Kind::Up:
        case TouchEvent::Kind::Cancel:
            if (!t) return true;
            if (t->phase == TouchPhase::Began || t->ending()) return false;
            if (event.kind == TouchEvent::Kind::Up) {
                moveTo(*t, event.position);
                t->phase = TouchPhase::Ended;
            } else {
                // The event's position is ignored, as touchCancel sends only a default one.
                t->phase = TouchPhase::Canceled;
            }
            return true;
    }
    return true;
}

}  // namespace engine
