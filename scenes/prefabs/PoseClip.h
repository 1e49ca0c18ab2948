#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
}

// A camera move played by an animator: while the animator runs, its object's local pose
// follows the animator's open amount from the rest pose (closed) to the clip's pose (open).
// While the animator is off the object keeps its rest pose, so that whatever carries it (the
// show room's turntable) has it back as it was, and the move is taken as finished.
class PoseClip : public engine::Component {
  public:
    engine::Animator* anim = nullptr;
    engine::Vec3 restPosition;
    engine::Quat restRotation;
    engine::Vec3 openPosition;
    engine::Quat openRotation;

    void lateUpdate() override;
};
