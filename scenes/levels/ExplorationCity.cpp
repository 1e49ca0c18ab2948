#include "scenes/levels/ExplorationCity.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Text.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "instruments/WindowLights.h"
#include "missions/BavarianCity.h"
#include "missions/RoadSensor.h"
#include "scenes/prefabs/CityRoads.h"
#include "scenes/prefabs/DriveLayout.h"
#include "scenes/prefabs/DrivingLevel.h"
#include "scenes/prefabs/OldTownBlocks.h"
#include "scenes/prefabs/Scenery.h"
#include "scenes/prefabs/SpeedCamera.h"
#include "scenes/prefabs/TownRiver.h"
#include "scenes/prefabs/TownWall.h"
#include "scenes/prefabs/UiBuild.h"
#include "scenes/tuning/OldTownLayout.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;
namespace town = oldtown;

namespace {

// A road sensor spans the road and both pavements, so a car on the road cannot go by it; it
// is a gate across the middle of its street.
constexpr float kSensorReach = town::kRoadWidth + 2.0f * town::kPavementWidth;
constexpr float kSensorLength = 2.0f, kSensorHeight = 4.0f;
// The painted band that shows a street not yet driven.
constexpr float kBandLength = 0.6f, kBandLift = 0.02f;
constexpr Color kBand{1.0f, 0.7f, 0.1f, 1.0f};
constexpr float kCameraPost = town::kHalfRoad + 0.5f;  // on the pavement, by the kerb

// The far side of the town shows through a light haze; the hills round it fade into it.
constexpr float kFogStart = 150.0f, kFogEnd = 950.0f;
constexpr float kViewDistance = 1100.0f;
constexpr int kAfternoon = 16;
constexpr float kHoursPerSecond = 1.0f / 30.0f;  // a day in twelve minutes
constexpr int kPanelLines = 4;  // "Breakdown", time, XP, coins; the bonus on the right
// The progress line goes where every level's mission status goes, which the screen's layout
// keeps under the view switches, on a canvas under the menus: an opened result panel covers it.
constexpr int kHudOrder = 2;
constexpr uibuild::Place kPercentage{
    drivelayout::kMissionStatus.anchor, drivelayout::kMissionStatus.position, {320.0f, 50.0f}};

void addStreets(engine::Scene& scene, Streets& streets) {
    auto material = scenery::vertexColoured("Road");
    GameObject& roads = scene.createObject("Streets");
    for (size_t i = 0; i < streets.pieces.size(); ++i)
        scenery::show(scene.createObject("Road" + std::to_string(i), &roads),
                      streets.pieces[i].mesh, material);
    GameObject& edge = scene.createObject("OuterPavement", &roads);
    scenery::show(edge, streets.outerPavement.finish(), material);
    scenery::addSolids(edge, streets.kerbs);
}

Streets layOldTown() {
    StreetPlan plan{.avenueX = town::kAvenueX,
                    .streetZ = town::kStreetZ,
                    .roadWidth = town::kRoadWidth,
                    .pavementWidth = town::kPavementWidth,
                    .missing = [](int avenue, int stretch) {
                        return stretch == town::kRiverRow && !town::kBridged[avenue];
                    }};
    return layStreets(plan);
}

void addBlocks(engine::Scene& scene, const engine::MaterialPtr& windows) {
    auto material = scenery::vertexColoured("Houses");
    GameObject& town = scene.createObject("Blocks");
    for (int row = 0; row < town::kRows; ++row)
        for (int column = 0; column < town::kColumns; ++column) {
            if (town::kBlocks[row][column] == town::BlockKind::River) continue;
            BlockBuild b =
                furnishOldTownBlock(town::kBlocks[row][column], town::blockCorner(column, row),
                                    town::blockSize(column, row), town::blockVariant(column, row));
            GameObject& block = scene.createObject(
                "Block" + std::to_string(column) + "_" + std::to_string(row), &town);
            scenery::show(block, b.scenery.finish(), material);
            if (!b.windows.empty())
                scenery::show(scene.createObject("Windows", &block), b.windows.finish(), windows);
            scenery::addSolids(block, b.solids);
        }
}

void addRiverAndWall(engine::Scene& scene) {
    RiverPlan river;
    river.west = town::kWallWest;
    river.east = town::kWallEast;
    river.kerb = town::kStreetZ[town::kRiverRow + 1] - town::kHalfRoad;
    river.quayWidth = town::kQuayWidth;
    river.waterLevel = town::kWaterLevel;
    river.roadHalf = town::kHalfRoad;
    for (size_t a = 0; a < town::kAvenueX.size(); ++a)
        if (town::kBridged[a]) river.bridges.push_back(town::kAvenueX[a]);
    buildRiver(scene, river);
    buildTownWall(scene, {town::kWallWest, town::kWallEast, town::kWallSouth, town::kWallNorth,
                          town::kWaterLevel, town::kRiverHalfWidth});
}

// A road sensor across the middle of every street between two junctions, each with its band.
std::vector<GameObject*> addRoadSensors(engine::Scene& scene, GameObject& group,
                                        const Streets& streets) {
    auto glow = engine::makeMaterial("UnexploredStreet", kBand, kBand, false);
    const Vec3 across{town::kRoadWidth, 0.01f, kBandLength};
    auto alongX = engine::makeMesh(engine::shapes::box({across.z, across.y, across.x}));
    auto alongZ = engine::makeMesh(engine::shapes::box(across));
    std::vector<GameObject*> sensors;
    for (const RoadPiece& piece : streets.pieces) {
        if (piece.junction) continue;
        GameObject& sensor =
            scene.createObject("RoadSensor" + std::to_string(sensors.size()), &group);
        sensor.transform().setPosition(piece.centre + Vec3{0, kBandLift, 0});
        auto& gate = sensor.addComponent<engine::BoxCollider>();
        gate.isTrigger = true;
        gate.center = {0, kSensorHeight / 2, 0};
        gate.size = piece.northSouth ? Vec3{kSensorReach, kSensorHeight, kSensorLength}
                                     : Vec3{kSensorLength, kSensorHeight, kSensorReach};
        sensor.addComponent<RoadSensor>();
        scenery::show(sensor, piece.northSouth ? alongZ : alongX, glow);
        sensors.push_back(&sensor);
    }
    return sensors;
}

void addSpeedCameras(engine::Scene& scene) {
    GameObject& all = scene.createObject("SpeedCameras");
    for (const town::CameraSpot& spot : town::kCameras) {
        SpeedCameraSetup setup;
        setup.northSouth = spot.onAvenue;
        setup.road = spot.onAvenue ? Vec3{town::kAvenueX[spot.road], 0, spot.along}
                                   : Vec3{spot.along, 0, town::kStreetZ[spot.road]};
        setup.side = spot.side;
        setup.postOffset = kCameraPost;
        setup.reach = kSensorReach;
        buildSpeedCamera(scene, all, setup);
    }
}

// The mission's progress line under the view switches, and its eight result lines: the
// title, "Breakdown" and the time, XP and coins on the left, "BONUS" and the car's multiplier
// on the right, and the total.
void addMission(engine::Scene& scene, DrivingLevel& level, const Streets& streets) {
    auto& mission = scene.createObject("Mission").addComponent<BavarianCity>();
    GameObject& sensors = scene.createObject("trackSensors");
    mission.trackSensors = &sensors;
    mission.nrCity = addRoadSensors(scene, sensors, streets);
    GameObject& hud = scene.createObject("MissionHud");
    hud.addComponent<engine::Canvas>().sortingOrder = kHudOrder;
    GameObject& line = uibuild::widget(scene, hud, "Status", kPercentage);
    mission.percentage = &uibuild::caption(scene, line, "", 28.0f);
    const ResultPanel& panel = level.menus.result;
    mission.men = panel.anim;
    mission.MenuText = {panel.title,   panel.left[0],  panel.left[1],  panel.left[2],
                        panel.left[3], panel.right[0], panel.right[1], panel.total};
}

}  // namespace

void buildExplorationCity(engine::Scene& scene) {
    scene.createObject("Ground").addComponent<engine::PlaneCollider>();
    Streets streets = layOldTown();
    addStreets(scene, streets);
    auto windows = engine::makeMaterial("Windows", Color::white());
    addBlocks(scene, windows);
    addRiverAndWall(scene);
    addSpeedCameras(scene);

    DrivingLevelSetup setup;
    setup.start = town::kStart;
    setup.yaw = town::kStartYaw;
    setup.day = townDay(kAfternoon, kHoursPerSecond, streets.lamps);
    setup.resultLines = kPanelLines;
    DrivingLevel level = buildDrivingLevel(scene, setup);
    scenery::addHaze(scene, kFogStart, kFogEnd, kViewDistance);
    scene.createObject("WindowLights").addComponent<WindowLights>().Windows = windows;
    addMission(scene, level, streets);
}

void registerExplorationCity(engine::World& world) {
    world.scenes().registerScene(kExplorationCityIndex, kExplorationCity, buildExplorationCity);
}
