#include "scenes/prefabs/CameraRig.h"

#include <array>
#include <string>

#include "engine/core/CameraShaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "instruments/CameraBoom.h"
#include "instruments/CameraTouch.h"
#include "instruments/CarCam.h"
#include "instruments/SimpleActivatorMenu.h"
#include "scenes/prefabs/CarModels.h"
#include "scenes/prefabs/DriveLayout.h"
#include "scenes/prefabs/Minimap.h"
#include "scenes/prefabs/UiBuild.h"
#include "vehicle/CarController.h"

using engine::GameObject;
using engine::Vec3;

namespace {

struct View {
    const char* name;
    Vec3 eye;     // camera in the rig, which sits at the car's origin
    float pitch;  // degrees down
    bool inside;
};

// The outside views look down enough to show the whole car above the dashboard's gauges.
constexpr std::array<View, 4> kViews = {{
    {"1", {0.0f, 2.4f, -6.5f}, 15.0f, false},
    {"2", {0.0f, 3.4f, -10.0f}, 12.0f, false},
    {"3", {0.0f, 8.0f, -14.0f}, 25.0f, false},
    // The cockpit view looks from the driver's eyes of the car's model.
    {SimpleActivatorMenu::kInteriorView, {}, 4.0f, true},
}};
// Under the dashboard and the driving controls, so their widgets take their touches first.
constexpr int kTouchAreaOrder = -1;

// The outside views hang their camera from a boom that keeps it on the car's side of walls.
GameObject& cameraHolder(engine::Scene& scene, GameObject& car, GameObject& rig, const View& view) {
    if (view.inside) return rig;
    GameObject& boom = scene.createObject(std::string("Boom") + view.name, &rig);
    boom.addComponent<CameraBoom>().car = &car;
    return boom;
}

CarCam& addView(engine::Scene& scene, GameObject& car, const View& view, bool shown) {
    GameObject& rig = scene.createObject(view.name, &car);
    auto& cam = rig.addComponent<CarCam>();
    cam.insideCam = view.inside;
    GameObject& holder = cameraHolder(scene, car, rig, view);
    GameObject& eye = scene.createObject(std::string("Camera") + view.name, &holder);
    if (auto* boom = holder.getComponent<CameraBoom>()) boom->eye = &eye;
    const auto* controller = car.getComponent<CarController>();
    eye.transform().setLocalPosition(
        view.inside ? driverEye(controller ? controller->CurrentCar : 0) : view.eye);
    eye.transform().setLocalEulerAngles({view.pitch, 0.0f, 0.0f});
    eye.setTag("MainCamera");
    auto& camera = eye.addComponent<engine::Camera>();
    camera.nearClip = view.inside ? 0.05f : 0.3f;
    camera.cullingMask = kWorldViewLayers;
    // Impacts shake the camera of the active view; the rig moves, the eye keeps its place.
    eye.addComponent<engine::CameraShaker>();
    rig.setActive(shown);
    return cam;
}

engine::Button& addTouchArea(engine::Scene& scene, SimpleActivatorMenu& views) {
    GameObject& canvas = scene.createObject("CameraTouchCanvas");
    canvas.addComponent<engine::Canvas>().sortingOrder = kTouchAreaOrder;
    GameObject& area = scene.createObject("CameraTouchArea", &canvas);
    area.addComponent<engine::RectTransform>().stretchToParent();
    area.addComponent<engine::Image>().color = engine::Color::clear();
    auto& button = area.addComponent<engine::Button>();
    button.onPress.push_back([&views] { views.Touch(1); });
    button.onRelease.push_back([&views] { views.Touch(0); });
    return button;
}

// "VIEW" over the number of the view the game shows.
engine::Button& addSwitchButton(engine::Scene& scene, GameObject& canvas,
                                SimpleActivatorMenu& views) {
    GameObject& o = uibuild::widget(scene, canvas, "CamSwitch", drivelayout::kViewSwitch);
    o.addComponent<engine::Image>().sprite = drivelayout::kSwitchPicture;
    const float half = drivelayout::kViewSwitch.size.y / 2;
    GameObject& word = uibuild::widget(scene, o, "Title", uibuild::kTopCentre, {0.0f, 4.0f},
                                       {drivelayout::kViewSwitch.size.x, half - 4.0f});
    uibuild::caption(scene, word, "VIEW", 16.0f);
    GameObject& number = uibuild::widget(scene, o, "Number", uibuild::kBottomCentre, {},
                                         {drivelayout::kViewSwitch.size.x, half + 4.0f});
    views.camSwitchButton = &uibuild::caption(scene, number, "", 22.0f);
    auto& button = o.addComponent<engine::Button>();
    button.onClick.push_back([&views] { views.NextCamera(); });
    return button;
}

}  // namespace

CameraRig buildCameraRig(engine::Scene& scene, GameObject& car, GameObject& dashboardCanvas) {
    std::vector<CarCam*> rigs;
    std::vector<GameObject*> objects;
    for (const View& view : kViews) {
        rigs.push_back(&addView(scene, car, view, rigs.empty()));
        objects.push_back(&rigs.back()->gameObject());
    }
    GameObject& touchNode = scene.createObject("CameraTouch", &car);
    auto& orbit = touchNode.addComponent<CameraTouch>();
    for (CarCam* rig : rigs)
        if (!rig->insideCam) orbit.Cam.push_back(&rig->gameObject());

    auto& views = scene.createObject("CameraViews").addComponent<SimpleActivatorMenu>();
    views.objects = objects;
    engine::Button& touchArea = addTouchArea(scene, views);
    engine::Button& switchButton = addSwitchButton(scene, dashboardCanvas, views);
    return {views, rigs, orbit, switchButton, touchArea};
}
