#include "scenes/prefabs/PoseClip.h"

#include "engine/core/Transform.h"
#include "engine/core/ui/Animator.h"

namespace {

// Starts and ends gently.
float eased(float t) {
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void PoseClip::lateUpdate() {
    if (!anim) return;
    // An animator turned off ends its move where its flag points, so that it never starts
    // again from a pose the camera no longer has.
    if (!anim->enabled()) anim->jumpToState();
    float t = anim->enabled() ? eased(anim->amount()) : 0.0f;
    transform().setLocalPosition(engine::lerp(restPosition, openPosition, t));
    transform().setLocalRotation(engine::Quat::slerp(restRotation, openRotation, t));
}
