/*
 * Adds two posts and a camera rig to the plain test ground, then fits the driving controls to its
 * car. The ground is built first because it supplies the car that both the camera and the controls
 * need.
 */
#include "scenes/levels/DrivingTestGround.h"

#include <string>

#include "engine/core/CameraShaker.h"
#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/render/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "scenes/levels/TestGround.h"
#include "scenes/prefabs/FollowCamera.h"
#include "state/Keys.h"

namespace {

constexpr engine::Vec3 kPostSize{2.0f, 2.0f, 2.0f};
constexpr float kPostZ = 10.0f;
// Behind and above the car's start, looking along +Z.
constexpr engine::Vec3 kCameraAt{0.0f, 2.5f, -7.0f};

void addPost(engine::Scene& scene, const std::string& name, float x, const char* tag) {
    engine::GameObject& post = scene.createObject(name);
    post.setTag(tag);
    // With the box centred on its object, raising it by half its height rests it on y = 0: the
    // post at x = -60 fills x -61 to -59, y 0 to 2 and z 9 to 11.
    post.transform().setPosition({x, kPostSize.y / 2.0f, kPostZ});
    post.addComponent<engine::BoxCollider>().size = kPostSize;
}

// The shaker sits on the camera under a rig, so whatever moves the rig leaves the shake alone.
void addCamera(engine::Scene& scene, engine::GameObject& car) {
    engine::GameObject& rig = scene.createObject("CameraRig");
    rig.transform().setPosition(kCameraAt);
    rig.addComponent<FollowCamera>().target = &car;
    engine::GameObject& camera = scene.createObject("MainCamera", &rig);
    camera.setTag("MainCamera");
    camera.addComponent<engine::Camera>();
    camera.addComponent<engine::CameraShaker>();
}

}  // namespace

DrivingControls buildDrivingTestGround(engine::Scene& scene) {
    engine::GameObject& car = buildTestGround(scene);
    addPost(scene, "NpcPost", kShakePostX, "NPC");
    addPost(scene, "PlainPost", kPlainPostX, "Untagged");
    addCamera(scene, car);
    // The car number is read from the key store while the scene is being built, so the key must be
    // set before then.
    return buildDrivingControls(scene, car, scene.world().keys().getInt(keys::Car));
}

void registerDrivingTestGround(engine::World& world) {
    // The lambda drops the returned controls; only code that calls the builder directly receives
    // them.
    world.scenes().registerScene(engine::SceneLoader::kNoIndex, kDrivingTestGroundScene,
                                 [](engine::Scene& scene) { buildDrivingTestGround(scene); });
}
