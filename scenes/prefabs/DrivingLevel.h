#pragma once

#include "engine/core/Math.h"
#include "scenes/prefabs/CameraRig.h"
#include "scenes/prefabs/CarParts.h"
#include "scenes/prefabs/Dashboard.h"
#include "scenes/prefabs/DayNight.h"
#include "scenes/prefabs/DrivingControls.h"
#include "scenes/prefabs/LevelMenus.h"
#include "scenes/prefabs/LevelTutorial.h"
#include "scenes/prefabs/Minimap.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// What a driving level asks of the frame every level shares.
struct DrivingLevelSetup {
    engine::Vec3 start;  // where the player's car stands when the level is built
    float yaw = 0.0f;    // degrees, 0 looks along +Z
    DayNightSetup day;
    bool opponentOnMap = false;  // a second arrow on the minimap for the stage's opponent
    int resultLines = kResultLines;
    // The eight pages on the controls, on the first stage a player ever starts. The workshop
    // scenes, which are no stage, leave them out.
    bool firstStageTutorial = true;
};

// The frame of a driving level (scenes 2 to 5), built in this order:
//   1. `StartSet`, so a level started directly on a fresh save still has the catalogue;
//   2. the player's car from "Car" with every vehicle component, its model and parts, the
//      on-screen controls and the driver components;
//   3. the dashboard with the trip computer, the chase and cockpit views with touch orbit,
//      the minimap;
//   4. the day-night cycle with the street lamps and a sky that follows it;
//   5. the level's menus: `PauseGame` (the pause button and panel), `InGameMenu` (its panel 0
//      the result panel), the loading screen;
//   6. the first-stage tutorial over them: half a second into the first stage ever started,
//      its pages hold the level still and silent until the last one is turned.
// A level builds its ground and scenery (before or after, they have no start-up order), then
// calls this, then adds its mission controller and the mission's objects. The mission starts
// after `PauseGame`, which sets time and sound running when the scene starts, so a mission
// that freezes the level at its start (a race waiting for its laps) stays frozen:
//
//   void buildMyLevel(engine::Scene& scene) {
//       addMyGround(scene);
//       DrivingLevel level = buildDrivingLevel(scene, {.start = kStart, .day = myDay()});
//       auto& mission = scene.createObject("Mission").addComponent<MyMission>();
//       mission.menuAnim = level.menus.result.anim;   // and its other scene fields
//   }
//
// The level also asks for 80 frames a second.
struct DrivingLevel {
    engine::GameObject& car;
    CarParts parts;
    DrivingControls controls;
    Dashboard dashboard;
    CameraRig cameras;
    Minimap minimap;
    DayNight day;
    LevelMenus menus;
    LevelTutorial tutorial;  // empty when the setup leaves it out
};

DrivingLevel buildDrivingLevel(engine::Scene& scene, const DrivingLevelSetup& setup);
