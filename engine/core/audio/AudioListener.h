#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene, usually on the camera: spatial sources are heard from its pose.
class AudioListener : public Component {
  public:
    void lateUpdate() override;
};

}  // namespace engine
