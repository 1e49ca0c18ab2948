#include "engine/core/ui/TouchWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/World.h"
#include "engine/core/input/Input.h"
#include "engine/core/ui/RectTransform.h"

namespace engine {

void TouchWheel::onEnable() {
    Input* input = world().findService<Input>();
    if (!input) {
        log().error("TouchWheel: no input service, the wheel steers nothing");
        return;
    }
    axis_ = &input->registerAxis(axisName);
}

void TouchWheel::onDisable() {
    Selectable::onDisable();
    angle_ = 0.0f;
    show();
}

bool TouchWheel::directionOf(Vec2 point, float& degrees) const {
    const auto* rt = gameObject().getComponent<RectTransform>();
    if (!rt) return false;
    Rect r = rt->screenRect();
    Vec2 d = point - r.center();
    float radius = std::min(r.width, r.height) * 0.5f;
    if (d.magnitude() <= radius * deadRadius) return false;
    degrees = std::atan2(d.x, -d.y) * kRadToDeg;
    return true;
}

void TouchWheel::pressStarted(const Touch& touch) {
    finger_ = touch.fingerId;
    hasDirection_ = directionOf(touch.position, lastDirection_);
}

void TouchWheel::fingerMoved(const Touch& touch) {
    if (touch.fingerId != finger_) return;  // only the grabbing finger turns the wheel
    float direction;
    if (!directionOf(touch.position, direction)) return;
    if (hasDirection_) {
        // The shorter way round, so crossing straight down does not jump a full turn.
        float delta = std::remainder(direction - lastDirection_, 360.0f);
        // At full lock the hand slips on the rim: turning back moves the wheel at once.
        angle_ = std::clamp(angle_ + delta, -maxAngle, maxAngle);
    }
    lastDirection_ = direction;
    hasDirection_ = true;
    show();
}

void TouchWheel::update() {
    if (!pressed()) angle_ = moveTowards(angle_, 0.0f, returnSpeed * time().unscaledDeltaTime);
    show();
}

void TouchWheel::show() {
    if (auto* rt = gameObject().getComponent<RectTransform>()) rt->rotation = angle_;
    if (axis_ && maxAngle > 0.0f) axis_->update(angle_ / maxAngle);
}

}  // namespace engine
