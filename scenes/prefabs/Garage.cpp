#include "scenes/prefabs/Garage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Animator.h"
#include "engine/core/ui/Button.h"
#include "instruments/DisplayCamera.h"
#include "instruments/PressSound.h"
#include "menus/CarMenu.h"
#include "menus/GarageSelector.h"
#include "menus/MainMenu.h"
#include "scenes/content/GameSounds.h"
#include "scenes/prefabs/PoseClip.h"
#include "scenes/prefabs/ShopPanels.h"
#include "scenes/prefabs/ShowCar.h"
#include "scenes/prefabs/ShowRoom.h"
#include "state/Catalogue.h"

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

namespace {

// The camera circles the stand at this rate, starting behind the car's left shoulder.
constexpr float kTurnRate = 12.0f;  // degrees per second
constexpr float kStartYaw = 150.0f;
// From the pivot (over the stand at the close-up pose's height): back, up, and a little down.
constexpr Vec3 kCameraOffset{0.0f, 0.6f, -7.0f};
constexpr float kCameraPitch = 5.0f;
// Looking a little right of the stand keeps the car clear of the shop's panels on the right.
constexpr float kCameraYaw = 4.0f;
// The detail view: low beside the car's front wheel, looking along its flank.
constexpr Vec3 kDetailOffset{2.6f, -0.3f, -4.4f};
constexpr Vec3 kDetailAngles{4.0f, -30.0f, 0.0f};
constexpr float kDetailMove = 1.2f;  // seconds
constexpr float kFieldOfView = 50.0f;
constexpr engine::Color kBackdrop{0.02f, 0.02f, 0.03f, 1.0f};

DisplayCamera& buildCameraRig(engine::Scene& scene) {
    GameObject& pivot = scene.createObject("DisplayPivot");
    pivot.transform().setPosition(DisplayCamera::kCloseUpPosition);
    auto& turntable = pivot.addComponent<DisplayCamera>();
    turntable.StartPos = kStartYaw;
    turntable.RotateSpeed = kTurnRate;

    GameObject& eye = scene.createObject("DisplayCamera", &pivot);
    eye.setTag("MainCamera");
    auto& camera = eye.addComponent<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = 0.1f;
    camera.farClip = 60.0f;
    camera.backgroundColor = kBackdrop;
    auto& anim = eye.addComponent<engine::Animator>();
    anim.duration = kDetailMove;
    turntable.anim = &anim;
    auto& clip = eye.addComponent<PoseClip>();
    clip.anim = &anim;
    clip.restPosition = kCameraOffset;
    clip.restRotation = Quat::euler(kCameraPitch, kCameraYaw, 0.0f);
    clip.openPosition = kDetailOffset;
    clip.openRotation = Quat::euler(kDetailAngles);
    eye.transform().setLocalPosition(clip.restPosition);
    eye.transform().setLocalRotation(clip.restRotation);
    return turntable;
}

GarageSelector& buildSelector(engine::Scene& scene, GameObject& spawn) {
    GameObject& o = scene.createObject("GarageSelector");
    auto& selector = o.addComponent<GarageSelector>();
    selector.spawnPosition = &spawn;
    for (int n = 0; n < kCarCount; ++n)
        selector.characterList.push_back(
            [n](engine::Scene& s) -> GameObject& { return buildShowCar(s, n); });
    return selector;
}

PressSound& buildClick(engine::Scene& scene) {
    GameObject& o = scene.createObject("GarageClick");
    auto& press = o.addComponent<PressSound>();
    press.audio = &addSound(o, Sound::Click);
    return press;
}

}  // namespace

Garage buildGarage(engine::Scene& scene, GameObject* canvas) {
    ShowRoom room = buildShowRoom(scene);
    Garage garage;
    garage.selector = &buildSelector(scene, *room.spawn);
    garage.camera = &buildCameraRig(scene);
    GameObject& shopObject = scene.createObject("CarMenu");
    CarMenu& shop = shopObject.addComponent<CarMenu>();
    shop.gs = garage.selector;
    shop.ds = garage.camera;
    shop.press = &buildClick(scene);
    garage.shop = &shop;
    if (!canvas) return garage;
    ShopWidgets widgets = buildShopPanels(scene, *canvas, shop);
    garage.view = widgets.view;
    garage.arrows = widgets.arrows;
    garage.back = widgets.back;
    // Leaving goes through the main menu, which opens again; on its own the shop just closes.
    garage.back->onClick.push_back([&shop] {
        if (shop.mm)
            shop.mm->EnterExitGarage();
        else
            shop.CarStatsAnim();
    });
    return garage;
}
