#pragma once

#include <cstddef>

#include "engine/core/Component.h"

namespace engine {

class RenderRegistry;

// Base of the components a renderer draws. Each one reports to its world's render registry
// when it is enabled, disabled or destroyed, so a renderer hears of changes instead of walking
// the scene. Subclasses that override onEnable or onDisable call these first.
class RenderComponent : public Component {
  public:
    enum class Kind { Mesh, Light, Camera, Text, Particles };
    virtual Kind kind() const = 0;

    ~RenderComponent() override;
    void onEnable() override;
    void onDisable() override;

  protected:
    // Tells the renderer that something it takes once (a static renderer's look) has changed.
    void lookChanged();

  private:
    friend class RenderRegistry;
    RenderRegistry* registry_ = nullptr;  // from the first time it is enabled
    std::size_t slot_ = 0;                // its place among the registry's live components
    unsigned long enabledOrder_ = 0;
};

}  // namespace engine
