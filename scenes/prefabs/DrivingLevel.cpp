/*
 * Assembles a driving level by running the prefab builders in sequence and gathering what they
 * return in one DrivingLevel. The car comes before its parts, controls and cameras because they
 * are built onto it. Later steps also use objects from earlier ones: the dashboard's canvas goes
 * to the cameras and the minimap, and the controls' gearbox goes to the menus.
 */
#include "scenes/prefabs/DrivingLevel.h"

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "scenes/prefabs/CarBuilder.h"
#include "scenes/prefabs/DriveLayout.h"
#include "state/Keys.h"
#include "state/StartSet.h"
#include "vehicle/CarController.h"

namespace {

constexpr int kDrivingFrameRate = 80;

engine::GameObject& buildPlayerCar(engine::Scene& scene, const DrivingLevelSetup& setup) {
    CarSpawn player;
    player.car = scene.world().keys().getInt(keys::Car);
    player.position = setup.start;
    player.yaw = setup.yaw;
    return buildCar(scene, player);
}

}  // namespace

DrivingLevel buildDrivingLevel(engine::Scene& scene, const DrivingLevelSetup& setup) {
    scene.world().time().targetFrameRate = kDrivingFrameRate;
    scene.createObject("StartSet").addComponent<StartSet>();
    engine::GameObject& car = buildPlayerCar(scene, setup);
    // Read back from the built car, so parts and controls are chosen for the car that stands
    // there; buildCar must leave a CarController on it.
    const int carIndex = car.getComponent<CarController>()->CurrentCar;
    CarParts parts = buildCarParts(scene, car, carIndex);
    DrivingControls controls = buildDrivingControls(scene, car, carIndex);
    Dashboard dashboard = buildDashboard(scene);
    CameraRig cameras = buildCameraRig(scene, car, dashboard.canvas);
    Minimap minimap = buildMinimap(scene, dashboard.canvas, setup.start, setup.opponentOnMap);
    DayNight day = buildDayNight(scene, setup.day);
    LevelMenus menus = buildLevelMenus(scene, controls.gearbox, setup.resultLines);
    addDriveLayout(scene);
    LevelTutorial tutorial = setup.firstStageTutorial ? buildLevelTutorial(scene) : LevelTutorial{};
    // Aggregate initialisation: the order here has to follow the member order of DrivingLevel.
    return {car, parts, controls, dashboard, cameras, minimap, day, menus, tutorial};
}
