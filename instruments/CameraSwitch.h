#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A plain view cycler: shows one object of the list at a time and names it on its button.
class CameraSwitch : public engine::Component {
  public:
    std::vector<engine::GameObject*> objects;
    engine::Text* text = nullptr;
    std::int32_t m_CurrentActiveObject = 0;

    // Bound to a button.
    void NextCamera();

    void onEnable() override;

  private:
    void showCaption();
};
