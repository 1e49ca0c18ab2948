#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The camera view selector: cycles the views on its button (or the C key), names the active
// one on the button, raises the interior flags for the view named "4", and relays the camera
// touch area's press and release to the chase rig.
class SimpleActivatorMenu : public engine::Component {
  public:
    static constexpr const char* kInteriorView = "4";

    // ---- Set in the scene ----
    engine::Text* camSwitchButton = nullptr;
    std::vector<engine::GameObject*> objects;  // the views, in cycling order

    // ---- Kept by the selector ----
    std::int32_t m_CurrentActiveObject = 0;

    // Bound to the camera switch button.
    void NextCamera();
    // Bound to the touch area: 1 on press, 0 on release.
    void Touch(int Touched);
    void ResetCams();

    void onEnable() override;
    void update() override;

  private:
    void showCaption();
};
