/*
 * Lets a component restart the running level or bring in another scene while a loading screen
 * covers the wait. All of it goes through the scene loader of the component's own world.
 */
#include "missions/LevelLoading.h"

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace levelloading {

void reloadLevel(engine::Component& from) {
    engine::SceneLoader& scenes = from.world().scenes();
    scenes.load(scenes.activeName());
}

bool mainMenuExists(engine::Component& from) {
    if (from.world().scenes().hasScene(kMainMenuScene)) return true;
    from.log().error("The main menu (scene " + std::to_string(kMainMenuScene) +
                     ") is not in this build: the level goes on");
    return false;
}

engine::Sequence loadBehindScreen(engine::Component& from, int buildIndex,
                                  engine::GameObject* loadingScreen) {
    // The sequence holds its share of the load across the waits, so isDone stays readable until
    // the loop ends.
    std::shared_ptr<engine::AsyncLoad> loading = from.world().scenes().loadAsync(buildIndex);
    // A level without a loading screen still loads, just uncovered.
    if (loadingScreen) loadingScreen->setActive(true);
    while (!loading->isDone) co_await engine::NextFrame{};
}

}  // namespace levelloading
