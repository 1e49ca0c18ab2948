#pragma once

#include <vector>

namespace engine {
class Button;
class GameObject;
class Scene;
}  // namespace engine

class CameraTouch;
class CarCam;
class SimpleActivatorMenu;

// The views of the player's car: three chase rigs ("1" near, "2" far, "3" high) that the
// camera touch area swings round the car, and the cockpit ("4"). The view switch button goes
// on the dashboard's canvas; the touch area lies under every other widget.
struct CameraRig {
    SimpleActivatorMenu& views;
    std::vector<CarCam*> rigs;  // in view order
    CameraTouch& orbit;
    engine::Button& switchButton;
    engine::Button& touchArea;
};

CameraRig buildCameraRig(engine::Scene& scene, engine::GameObject& car,
                         engine::GameObject& dashboardCanvas);
