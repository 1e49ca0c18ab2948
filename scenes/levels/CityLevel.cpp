#include "scenes/levels/CityLevel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/core/render/TextMesh.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"
#include "instruments/WindowLights.h"
#include "missions/LevelCityScript.h"
#include "missions/ObjectFind.h"
#include "scenes/content/GameSounds.h"
#include "scenes/prefabs/CityBlocks.h"
#include "scenes/prefabs/CityRoads.h"
#include "scenes/prefabs/DriveLayout.h"
#include "scenes/prefabs/DrivingLevel.h"
#include "scenes/prefabs/LapsPanel.h"
#include "scenes/prefabs/RaceCircuit.h"
#include "scenes/prefabs/Scenery.h"
#include "scenes/prefabs/SpeedSign.h"
#include "scenes/prefabs/UiBuild.h"
#include "scenes/tuning/CityLayout.h"
#include "state/Keys.h"

using engine::Color;
using engine::GameObject;
using engine::Vec3;
namespace layout = citylayout;
using scenery::addSolids;
using scenery::show;
using scenery::vertexColoured;

namespace {

// From the outermost roads' centre lines to the outer edge of their pavements.
constexpr float kCityMargin = layout::kRoadWidth / 2 + layout::kPavementWidth;
constexpr Color kBallColour{1.0f, 0.78f, 0.05f, 1.0f};
constexpr Color kBallGlow{0.3f, 0.22f, 0.0f, 1.0f};
constexpr Color kSignRed{0.8f, 0.08f, 0.06f, 1.0f};
constexpr Color kHudPanel{0.6f, 0.05f, 0.04f, 0.75f};
constexpr int kHudOrder = 2;
// Far blocks fade into the haze before the views stop drawing them.
constexpr float kFogStart = 140.0f, kFogEnd = 440.0f;
constexpr float kViewDistance = 460.0f;
constexpr int kNoonHour = 12;
constexpr float kHoursPerSecond = 1.0f / 30.0f;  // a day in twelve minutes

void addGround(engine::Scene& scene) {
    GameObject& ground = scene.createObject("Ground");
    ground.addComponent<engine::PlaneCollider>();
    scenery::addFieldsAround(
        scene, ground,
        {layout::kAvenueX.front() - kCityMargin, layout::kStreetZ.front() - kCityMargin,
         layout::kAvenueX.back() + kCityMargin, layout::kStreetZ.back() + kCityMargin});
}

void addStreets(engine::Scene& scene, Streets& streets) {
    auto material = vertexColoured("Road");
    GameObject& roads = scene.createObject("Streets");
    for (size_t i = 0; i < streets.pieces.size(); ++i)
        show(scene.createObject("Road" + std::to_string(i), &roads), streets.pieces[i].mesh,
             material);
    GameObject& edge = scene.createObject("OuterPavement", &roads);
    show(edge, streets.outerPavement.finish(), material);
    addSolids(edge, streets.kerbs);
}

// Every block, and the hiding places they offer, in the order of the plan.
std::vector<HidingPlace> addBlocks(engine::Scene& scene, const engine::MaterialPtr& windows) {
    auto material = vertexColoured("Buildings");
    std::vector<HidingPlace> places;
    GameObject& city = scene.createObject("Blocks");
    for (int row = 0; row < layout::kRows; ++row)
        for (int column = 0; column < layout::kColumns; ++column) {
            BlockBuild b =
                furnishBlock(layout::kBlocks[row][column], layout::blockCorner(column, row),
                             layout::blockVariant(column, row));
            GameObject& block = scene.createObject(
                "Block" + std::to_string(column) + "_" + std::to_string(row), &city);
            show(block, b.scenery.finish(), material);
            if (!b.windows.empty())
                show(scene.createObject("Windows", &block), b.windows.finish(), windows);
            addSolids(block, b.solids);
            places.insert(places.end(), b.places.begin(), b.places.end());
        }
    return places;
}

std::vector<GameObject*> addBalls(engine::Scene& scene, const std::vector<HidingPlace>& places) {
    auto look = engine::makeMesh(engine::shapes::sphere(kBallRadius, 14, 8));
    auto material = engine::makeMaterial("Ball", kBallColour, kBallGlow);
    GameObject& all = scene.createObject("HidingPlaces");
    std::vector<GameObject*> balls;
    for (size_t i = 0; i < places.size(); ++i) {
        GameObject& ball = scene.createObject("Ball" + std::to_string(i), &all);
        ball.transform().setPosition(places[i].ball);
        show(ball, look, material);
        auto& reach = ball.addComponent<engine::SphereCollider>();
        reach.radius = kBallReach;
        reach.isTrigger = true;
        ball.addComponent<ObjectFind>();
        // Where a car drives in from: for the players' and the autopilot's benefit.
        scene.createObject("Approach", &ball).transform().setPosition(places[i].leadIn);
        balls.push_back(&ball);
    }
    return balls;
}

engine::Text& hudLine(engine::Scene& scene, GameObject& parent, const std::string& name,
                      float fontSize) {
    GameObject& o = scene.createObject(name, &parent);
    o.addComponent<engine::RectTransform>().stretchToParent();
    auto& text = o.addComponent<engine::Text>();
    text.fontSize = fontSize;
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.wrap = false;
    return text;
}

// The mission's lines under the view switches: the status (balls found, penalty), the
// over-speed sign, and the message line with the red panel behind it while speeding.
void addMissionLines(engine::Scene& scene, LevelCityScript& mission) {
    GameObject& canvas = scene.createObject("MissionHud");
    canvas.addComponent<engine::Canvas>().sortingOrder = kHudOrder;
    GameObject& status = uibuild::widget(scene, canvas, "Status", drivelayout::kMissionStatus);
    mission.PenaltyTot = &hudLine(scene, status, "PenaltyTot", 30.0f);

    GameObject& warning = uibuild::widget(scene, canvas, "SpeedOver", drivelayout::kSpeedWarning);
    auto& disc = warning.addComponent<engine::Image>();
    // The sign takes the touches on it, so none reaches the camera's touch area under it.
    disc.color = kSignRed;
    GameObject& plate = uibuild::widget(scene, warning, "Plate", uibuild::kCentre, {}, {38, 38});
    plate.addComponent<engine::Image>().color = Color::white();
    plate.getComponent<engine::Image>()->raycastTarget = false;
    mission.SpeedOverTxt = &hudLine(scene, plate, "SpeedOverTxt", 20.0f);
    mission.SpeedOverTxt->color = Color::black();
    mission.SpeedOver = &warning;

    GameObject& message = uibuild::widget(scene, canvas, "Message", drivelayout::kMissionMessage);
    GameObject& backdrop = scene.createObject("PenaltyObj", &message);
    backdrop.addComponent<engine::RectTransform>().stretchToParent();
    auto& red = backdrop.addComponent<engine::Image>();
    red.color = kHudPanel;
    red.raycastTarget = false;
    backdrop.setActive(false);
    mission.PenaltyObj = &backdrop;
    mission.PenaltyText = &hudLine(scene, message, "PenaltyText", 26.0f);
}

// The circuit west of the city with its opponents and race controller, the laps panel whose
// RACE button starts the race, and the countdown's beep and start sound.
void addTrackRace(engine::Scene& scene, LevelCityScript& mission) {
    RaceCircuit circuit = buildRaceCircuit(scene);
    mission.CarAiSet = circuit.carAiSet;
    LapsPanel laps = buildLapsPanel(scene);
    mission.RaceStart = laps.panel;
    mission.LapsInput = laps.input;
    mission.LapsMessage = laps.message;
    laps.race->onClick.push_back([&mission] { mission.RaceSet(); });
    mission.countD = &addSound(scene.createObject("CountdownBeep"), Sound::CountdownBeep);
    mission.startR = &addSound(scene.createObject("StartSound"), Sound::Start);
}

void wireResultPanel(LevelCityScript& mission, ResultPanel& result) {
    mission.menuAnim = result.anim;
    mission.title = result.title;
    for (int i = 0; i < 3; ++i) {
        mission.Linfo[i] = result.left[i];
        mission.Rinfo[i] = result.right[i];
    }
    mission.Total = result.total;
    result.replay->onClick = {[&mission] { mission.Replay(); }};
}

}  // namespace

void buildCity(engine::Scene& scene) {
    addGround(scene);
    Streets streets = layStreets({.avenueX = layout::kAvenueX, .streetZ = layout::kStreetZ});
    addStreets(scene, streets);
    auto windows = engine::makeMaterial("Windows", Color::white());
    std::vector<HidingPlace> places = addBlocks(scene, windows);
    // The sign faces south, so a car driving north from the start reads it.
    engine::TextMesh& sign =
        buildSpeedSign(scene, layout::kSpeedSign, engine::Quat::identity(), "80");

    // The track race starts the car on the circuit's grid (where the mission puts it too), so
    // the views and the map begin there; the map follows the race's first opponent.
    const bool trackRace =
        scene.world().keys().getInt(keys::CityTrack) != LevelCityScript::kCityMissions;
    DrivingLevelSetup setup;
    setup.start = trackRace ? LevelCityScript::kTrackStart : layout::kStart;
    setup.day = townDay(kNoonHour, kHoursPerSecond, std::move(streets.lamps));
    setup.opponentOnMap = trackRace;
    DrivingLevel level = buildDrivingLevel(scene, setup);
    scenery::addHaze(scene, kFogStart, kFogEnd, kViewDistance);
    scene.createObject("WindowLights").addComponent<WindowLights>().Windows = windows;

    auto& mission = scene.createObject("LevelCity").addComponent<LevelCityScript>();
    mission.speedLimitSign = &sign;
    mission.CarSel = &level.car;
    mission.Find = addBalls(scene, places);
    addMissionLines(scene, mission);
    wireResultPanel(mission, level.menus.result);
    addTrackRace(scene, mission);
}

void registerCity(engine::World& world) {
    world.scenes().registerScene(kCitySceneIndex, kCityScene, buildCity);
}
