/*
 * Holds the single list of scenes that makeGameWorld registers in the world it runs and sceneHelp
 * registers in a temporary one, so the help describes the same registrations the game uses.
 */
#include "scenes/SceneRegistry.h"

#include "engine/core/World.h"
#include "engine/core/app/StartScene.h"
#include "scenes/levels/CircuitTestTrack.h"
#include "scenes/levels/CityLevel.h"
#include "scenes/levels/DragStripScene.h"
#include "scenes/levels/DrivingTestGround.h"
#include "scenes/levels/ExplorationCity.h"
#include "scenes/levels/IntroScene.h"
#include "scenes/levels/MainMenuScene.h"
#include "scenes/levels/OffRoadScene.h"
#include "scenes/levels/ShowRoomScene.h"
#include "scenes/levels/TestDrive.h"
#include "scenes/levels/TestGround.h"

// A new scene needs its register call added here to reach both the game and the help.
void registerAllScenes(engine::World& world) {
    registerIntroScene(world);
    registerMainMenuScene(world);
    registerDragStrip(world);
    registerCity(world);
    registerTestGround(world);
    registerDrivingTestGround(world);
    registerTestDrive(world);
    registerShowRoomScene(world);
    registerExplorationCity(world);
    registerOffRoadScene(world);
    registerCircuitTestTrack(world);
}

std::string sceneHelp() {
    engine::World world;  // registering builds nothing and saves nothing
    // makeGameWorld installs physics, input and sound before this call, but here none of that has
    // been done, so the register functions must not depend on it.
    registerAllScenes(world);
    return "Scenes (--scene INDEX or NAME; \"-\": by name only):\n" +
           engine::describeScenes(world.scenes());
}
