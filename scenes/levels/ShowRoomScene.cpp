/*
 * Sets the frame rate, creates the start set before the garage that follows it, and registers the
 * scene with no index, so it is loaded by its name.
 */
#include "scenes/levels/ShowRoomScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "scenes/prefabs/Garage.h"
#include "state/StartSet.h"

namespace {
constexpr int kMenuFrameRate = 80;
}

void buildShowRoomScene(engine::Scene& scene) {
    scene.world().time().targetFrameRate = kMenuFrameRate;
    scene.createObject("StartSet").addComponent<StartSet>();
    buildGarage(scene, nullptr);
}

void registerShowRoomScene(engine::World& world) {
    world.scenes().registerScene(engine::SceneLoader::kNoIndex, kShowRoomScene, buildShowRoomScene);
}
