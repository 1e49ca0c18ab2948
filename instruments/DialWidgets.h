#pragma once

#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
}

// Dial parts as widgets. A dial angle is in degrees about the dial's z axis, positive
// anticlockwise as seen on the screen; widgets turn clockwise, so they take its negative.
namespace dial {

// Turns a needle or a label holder to a dial angle, on its transform and on its widget.
void setAngle(engine::GameObject& node, float degrees);
// Where a widget offset from the dial's centre lands when the dial turns it by `degrees`.
engine::Vec2 turnedOffset(engine::Vec2 offset, float degrees);
// A copy of a label holder and its children with their widgets, placed under `parent` at the
// holder's local position.
engine::GameObject& cloneWidget(const engine::GameObject& source, engine::GameObject& parent);

}  // namespace dial
