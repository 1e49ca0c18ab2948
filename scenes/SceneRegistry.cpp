/*
 * Calls each scene's own register function, so a new scene becomes loadable once its call is added
 * here.
 */
#include "scenes/SceneRegistry.h"

#include "engine/core/World.h"
#include "scenes/DrivingTestGround.h"
#include "scenes/IntroScene.h"
#include "scenes/TestDrive.h"
#include "scenes/TestGround.h"

void registerAllScenes(engine::World& world) {
    registerIntroScene(world);
    registerTestGround(world);
    registerDrivingTestGround(world);
    registerTestDrive(world);
}
