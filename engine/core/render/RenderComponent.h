#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

// Base of the components a renderer draws. The renderer keeps its own data for each one and
// ties it to the component through rendererToken(): when the component goes, the token
// goes with it and the renderer drops what it made for it.
class RenderComponent : public Component {
  public:
    enum class Kind { Mesh, Light, Camera, Text, Particles };
    virtual Kind kind() const = 0;

    // Set by a renderer the first time it sees the component.
    std::shared_ptr<void>& rendererToken() { return rendererToken_; }

  private:
    std::shared_ptr<void> rendererToken_;
};

}  // namespace engine
