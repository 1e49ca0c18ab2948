#pragma once

#include <vector>

#include "engine/core/CameraShake.h"
#include "engine/core/Component.h"

namespace engine {

class Scene;

// Shakes the object it sits on (the camera, or a holder between the camera rig and the
// camera) by offsetting its local position and rotation. The pose it had when a shake began
// is its rest pose; when the last shake ends the object returns there exactly. Nothing else
// should move this object's local pose while it shakes: put the shaker on a child of
// whatever a camera script moves.
class CameraShaker : public Component {
  public:
    // Starts one shake that fades in, then out, and ends by itself. Several shakes add up.
    CameraShake& shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);

    bool shaking() const { return !shakes_.empty(); }
    const std::vector<CameraShake>& shakes() const { return shakes_; }
    Vec3 restPosition() const { return restPosition_; }
    Quat restRotation() const { return restRotation_; }

    // The first active shaker of the scene: the camera that gameplay feedback shakes.
    static CameraShaker* find(const Scene& scene);

    void lateUpdate() override;
    void onDisable() override;

  private:
    void applyOffset(const ShakeOffset& offset);
    void returnToRest();

    std::vector<CameraShake> shakes_;
    Vec3 restPosition_;
    Quat restRotation_;
};

}  // namespace engine
