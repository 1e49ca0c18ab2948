/*
 * Advances the yaw in CamMove each physics step while StopRot is false. Preview(1) and DisplayAnim
 * set StopRot, which also enables the animator at the next step; CamMove is left alone, so
 * Preview(0) resumes the turn from the old angle.
 */
#include "instruments/DisplayCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/ui/Animator.h"

void DisplayCamera::start() {
    CamMove = StartPos;
}

void DisplayCamera::fixedUpdate() {
    if (anim) anim->setEnabled(StopRot);
    if (StopRot) return;
    CamMove += RotateSpeed * time().fixedDeltaTime;
    transform().setEulerAngles({0.0f, CamMove, 0.0f});
}

void DisplayCamera::Preview(int k) {
    StopRot = k != 0;
    if (StopRot) SetCam();
}

void DisplayCamera::SetCam() {
    transform().setEulerAngles({0.0f, kCloseUpYaw, 0.0f});
    transform().setPosition(kCloseUpPosition);
}

void DisplayCamera::DisplayAnim() {
    StopRot = true;
    if (anim)
        anim->setBool(engine::Animator::kDefaultFlag,
                      !anim->getBool(engine::Animator::kDefaultFlag));
}
