#include "scenes/levels/OffRoadScene.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/World.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Text.h"
#include "missions/offRoad.h"
#include "scenes/prefabs/DriveLayout.h"
#include "scenes/prefabs/DrivingLevel.h"
#include "scenes/prefabs/Scenery.h"
#include "scenes/prefabs/SquareFence.h"
#include "scenes/prefabs/TerrainBuilder.h"
#include "scenes/prefabs/UiBuild.h"
#include "scenes/tuning/MountainLayout.h"

namespace {

using engine::Color;
using engine::Vec3;

// The ground's colours: a dirt track, grass that dries out higher up, grey rock where the
// hill is too steep for grass, snow on the tops.
constexpr Color kTrack{0.46f, 0.36f, 0.25f, 1};
constexpr Color kLowGrass{0.27f, 0.42f, 0.18f, 1};
constexpr Color kHighGrass{0.45f, 0.47f, 0.27f, 1};
constexpr Color kRock{0.45f, 0.43f, 0.41f, 1};
constexpr Color kSnow{0.93f, 0.94f, 0.97f, 1};
constexpr float kRockSlope = 0.78f;  // normal.y below this is too steep for grass
constexpr float kSnowLine = 285.0f;  // m
constexpr float kGrassTop = 260.0f;  // m where the grass is driest
// The far ranges fade out before the land ends, however far out at the fence the car stands.
constexpr float kHazeStart = 350.0f, kHazeEnd = 2300.0f;
constexpr float kViewDistance = 2400.0f;
// Past this many metres from the car the hills are drawn with every second sample, past twice
// it with every fourth: the track still shows, and the software renderer is spared the rest.
constexpr float kDetailDistance = 200.0f;
static_assert(kHazeEnd < mountain::kFarReach - mountain::kFenceInset);
constexpr int kHudOrder = 2;
constexpr uibuild::Place kAltitudeLine{
    drivelayout::kMissionStatus.anchor, drivelayout::kMissionStatus.position, {400.0f, 50.0f}};

Color mix(Color a, Color b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
}

Color groundColour(const mountain::Terrain& terrain, Vec3 p, Vec3 normal) {
    Color c = mix(kLowGrass, kHighGrass, p.y / kGrassTop);
    c = mix(c, kRock, (kRockSlope - normal.y) / 0.1f);
    c = mix(c, kSnow, (p.y - kSnowLine) / 25.0f);
    const float d = terrain.trackDistance(p.x, p.z);
    return mix(kTrack, c, (d - mountain::kTrackHalfWidth + 1.0f) / 3.0f);
}

void addTerrain(engine::Scene& scene, const mountain::Terrain& terrain) {
    TerrainSetup setup;
    setup.heights = &terrain.heights;
    setup.samples = mountain::kSamples;
    setup.cell = mountain::kCell;
    setup.corner = {-mountain::kSize / 2.0f, 0.0f, -mountain::kSize / 2.0f};
    setup.colour = [&terrain](Vec3 p, Vec3 n) { return groundColour(terrain, p, n); };
    setup.detailStrides = {1, 2, 4};
    setup.detailDistance = kDetailDistance;
    setup.farHeight = mountain::farHeight;
    setup.farReach = mountain::kFarReach;
    setup.farCell = mountain::kFarCell;
    buildTerrain(scene, setup);
}

// The drivable land ends at a fence along the rim's crest; beyond it the ranges run on to
// the horizon and fade into the haze before they end.
void addWorldEdge(engine::Scene& scene, const mountain::Terrain& terrain) {
    SquareFenceSetup fence;
    fence.half = mountain::kSize / 2.0f - mountain::kFenceInset;
    fence.groundAt = [&terrain](float x, float z) { return terrain.heightAt(x, z); };
    buildSquareFence(scene, fence);
}

// The early afternoon: the sun stands in the south, behind a car climbing the south face.
DayNightSetup mountainDay() {
    DayNightSetup day;
    day.startHour = 14;
    day.hoursPerSecond = 1.0f / 60.0f;
    return day;
}

void addMission(engine::Scene& scene, DrivingLevel& level) {
    engine::GameObject& reference = scene.createObject("ground");
    reference.transform().setPosition(mountain::kStart);
    auto& mission = scene.createObject("Mission").addComponent<offRoad>();
    mission.ground = &reference;
    // Where every level's mission status goes, kept under the view switches by the screen's
    // layout, on a canvas under the menus so the breakdown panel covers it.
    engine::GameObject& hud = scene.createObject("MissionHud");
    hud.addComponent<engine::Canvas>().sortingOrder = kHudOrder;
    engine::GameObject& line = uibuild::widget(scene, hud, "Status", kAltitudeLine);
    mission.altTxt = &uibuild::caption(scene, line, "", 26.0f);
    // The breakdown: a title, four names on the left, their figures on the right, the total.
    const ResultPanel& panel = level.menus.result;
    mission.end = panel.anim;
    mission.endTxt.push_back(panel.title);
    for (engine::Text* t : panel.left) mission.endTxt.push_back(t);
    for (engine::Text* t : panel.right) mission.endTxt.push_back(t);
    mission.endTxt.push_back(panel.total);
}

}  // namespace

void buildOffRoadScene(engine::Scene& scene) {
    const mountain::Terrain terrain = mountain::makeTerrain();
    addTerrain(scene, terrain);
    addWorldEdge(scene, terrain);
    DrivingLevelSetup setup;
    setup.start = mountain::kStart + Vec3{0, 0.3f, 0};
    setup.yaw = mountain::kStartYaw;
    setup.day = mountainDay();
    setup.resultLines = 4;
    DrivingLevel level = buildDrivingLevel(scene, setup);
    scenery::addHaze(scene, kHazeStart, kHazeEnd, kViewDistance);
    addMission(scene, level);
}

void registerOffRoadScene(engine::World& world) {
    world.scenes().registerScene(kOffRoadSceneIndex, kOffRoadScene, buildOffRoadScene);
}
