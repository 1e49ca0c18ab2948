#include "scenes/prefabs/Minimap.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/render/RenderTexture.h"
#include "engine/core/ui/RawImage.h"
#include "instruments/MapFollow.h"
#include "scenes/prefabs/DriveLayout.h"
#include "scenes/prefabs/UiBuild.h"

namespace {

constexpr const char* kMapTexture = "minimap";
// As many pixels as its widget has on a screen of the reference size: more are drawn and
// then thrown away, and the map draws the whole level.
constexpr int kMapPixels = int(drivelayout::kMinimap.size.x);
// Every other frame: 40 maps a second at the driving levels' 80 frames a second still turn
// smoothly with the car.
constexpr int kFramesPerMap = 2;
constexpr float kMapFieldOfView = 50.0f;
// A cone along its +Y: laid flat by the follower, it points along the car's heading.
constexpr float kArrowRadius = 2.5f;
constexpr float kArrowLength = 6.0f;

engine::GameObject& addArrow(engine::Scene& scene, const char* name, engine::Color color) {
    static const engine::MeshPtr arrow =
        std::make_shared<const engine::Mesh>(engine::shapes::cone(kArrowRadius, kArrowLength, 3));
    engine::GameObject& o = scene.createObject(name);
    auto& r = o.addComponent<engine::MeshRenderer>(
        arrow, engine::makeMaterial(name, color, engine::Color::black(), false));
    r.castShadows = false;
    r.layer = kMapMarkerLayer;
    return o;
}

}  // namespace

Minimap buildMinimap(engine::Scene& scene, engine::GameObject& dashboardCanvas, engine::Vec3 start,
                     bool opponentToo) {
    engine::GameObject& rig = scene.createObject("MapRig");
    // Over the start until the follower has found the cars (a second of game time: all of the
    // track race's laps entry, which waits with time frozen).
    rig.transform().setPosition(start + engine::Vec3{0.0f, MapFollow::kHeight, 0.0f});
    auto& follow = rig.addComponent<MapFollow>();
    follow.opponentToo = opponentToo;
    follow.Arrow = &addArrow(scene, "MapArrow", {0.1f, 0.6f, 1.0f, 1.0f});
    if (opponentToo)
        follow.opponentArrow = &addArrow(scene, "MapArrowOpponent", engine::Color::red());

    engine::GameObject& eye = scene.createObject("MapCamera", &rig);
    eye.transform().setLocalEulerAngles({90.0f, 0.0f, 0.0f});  // straight down, heading up
    auto& camera = eye.addComponent<engine::Camera>();
    camera.fieldOfView = kMapFieldOfView;
    camera.farClip = 400.0f;
    camera.targetTexture = engine::makeRenderTexture(kMapTexture, kMapPixels, kMapPixels);
    camera.framesPerPicture = kFramesPerMap;
    camera.cullingMask = kMapViewLayers;

    auto& picture = uibuild::widget(scene, dashboardCanvas, "Minimap", drivelayout::kMinimap)
                        .addComponent<engine::RawImage>();
    picture.texture = kMapTexture;
    return {follow, camera, picture};
}
