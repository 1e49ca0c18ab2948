/*
 * Stores named parameters and moves an open amount toward 0 or 1 on each update. That amount stays
 * linear; easing is applied only when alpha, slide or scale is read, so a change reversed midway
 * carries on from where it was.
 */
#include "engine/core/ui/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"

namespace engine {

void Animator::setBool(std::string_view name, bool value) {
    bools_.insert_or_assign(std::string(name), value);
}

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setInteger(std::string_view name, int value) {
    ints_.insert_or_assign(std::string(name), value);
}

int Animator::getInteger(std::string_view name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void Animator::jumpToState() {
    amount_ = isOpening() ? 1.0f : 0.0f;
}

void Animator::update() {
    float dt = updateMode == AnimatorUpdateMode::UnscaledTime ? time().unscaledDeltaTime
                                                              : time().deltaTime;
    float target = isOpening() ? 1.0f : 0.0f;
    // The negated test also catches a NaN duration, which jumps to the target as zero and negative
    // ones do.
    if (!(duration > 0.0f)) {
        amount_ = target;
        return;
    }
    float step = dt / duration;
    // With duration 0.25, a 0.05 s frame moves 0.2; min and max stop the last step at the target.
    amount_ =
        target > amount_ ? std::min(target, amount_ + step) : std::max(target, amount_ - step);
}

float Animator::eased() const {
    // Smoothstep: 0.25 gives 0.0625 * 2.5 = 0.156, and 0.5 stays 0.5.
    return amount_ * amount_ * (3.0f - 2.0f * amount_);
}

float Animator::alpha() const {
    return motion == PanelMotion::Fade ? eased() : 1.0f;
}

Vec2 Animator::slideOffset() const {
    return motion == PanelMotion::Slide ? closedOffset * (1.0f - eased()) : Vec2{};
}

float Animator::scale() const {
    if (motion != PanelMotion::Scale) return 1.0f;
    return closedScale + (openScale - closedScale) * eased();
}

}  // namespace engine
