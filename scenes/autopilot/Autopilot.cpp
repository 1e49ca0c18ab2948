#include "scenes/autopilot/Autopilot.h"

#include <limits>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "missions/LevelCityScript.h"
#include "scenes/autopilot/AutopilotRoutes.h"
#include "scenes/autopilot/BallHunter.h"
#include "scenes/autopilot/DragLauncher.h"
#include "scenes/autopilot/DriveGrid.h"
#include "scenes/autopilot/GearHand.h"
#include "scenes/autopilot/RouteFollower.h"
#include "scenes/tuning/CityLayout.h"
#include "scenes/tuning/DragStripLayout.h"
#include "scenes/tuning/MountainLayout.h"
#include "state/SpeedUnits.h"
#include "vehicle/CircuitDriver.h"
#include "vehicle/DriverSeat.h"
#include "vehicle/Gearbox.h"
#include "vehicle/WaypointCircuit.h"

namespace {

// The city's signs say 80 km/h, and the old town's cameras flash above 55: kept well under.
constexpr float kCityLimitKph = 76.0f;
constexpr float kCameraLimitKph = 47.0f;
// A road route is driven as a narrow circuit: the racing line keeps to the lane.
constexpr float kLaneHalfWidth = WaypointCircuit::kEdgeMargin;

float metresPerSecond(float kph) {
    return kph / units::kKphPerMetrePerSecond;
}

struct Route {
    std::vector<engine::Vec3> line;
    float halfWidth = kLaneHalfWidth;
    float speedLimit = std::numeric_limits<float>::max();
};

Route routeFor(AutopilotStage stage) {
    switch (stage) {
        case AutopilotStage::FreeRoam:
            return {autopilotroutes::cityLoop(), kLaneHalfWidth, metresPerSecond(kCityLimitKph)};
        case AutopilotStage::FuelBurner:
        case AutopilotStage::LightningFast:
            return {autopilotroutes::cityLoop()};
        case AutopilotStage::HighestPoint:
            return {autopilotroutes::mountainTrack(), mountain::kTrackHalfWidth};
        default:
            return {};
    }
}

// The city's ground the ball hunt plans over: every road and block, and the pavement round them.
constexpr float kCityBorder = 12.0f;
// Inside the blocks' narrow ways it steers at a nearer point than on the open road.
constexpr float kHuntLookAhead = 3.0f;
constexpr float kHuntLookAheadPerSpeed = 0.4f;
constexpr float kHuntSlowest = 2.5f;

CarDriver* addBallHunter(engine::Scene& scene, engine::GameObject& autopilot) {
    auto* mission = scene.findComponent<LevelCityScript>();
    if (!mission) return nullptr;
    std::vector<engine::GameObject*> balls;
    for (engine::GameObject* place : mission->Find)
        if (place->activeSelf()) balls.push_back(place);
    namespace city = citylayout;
    const engine::Vec3 lo{city::kAvenueX.front() - kCityBorder, 0.0f,
                          city::kStreetZ.front() - kCityBorder};
    const engine::Vec3 hi{city::kAvenueX.back() + kCityBorder, 0.0f,
                          city::kStreetZ.back() + kCityBorder};
    auto& follower = autopilot.addComponent<RouteFollower>();
    follower.lookAhead = kHuntLookAhead;
    follower.lookAheadPerSpeed = kHuntLookAheadPerSpeed;
    follower.slowest = kHuntSlowest;
    auto& hunter = autopilot.addComponent<BallHunter>();
    hunter.setUp(std::make_unique<DriveGrid>(scene, lo, hi), follower, std::move(balls));
    return &hunter;
}

// A computer driver on the autopilot's object, off the car: it waits for the seat.
CircuitDriver& addCircuitDriver(engine::GameObject& autopilot, WaypointCircuit& circuit) {
    auto& driver = autopilot.addComponent<CircuitDriver>();
    driver.circuit = &circuit;
    driver.seatsItself = false;
    driver.mayReset = false;  // it backs out of trouble; it is never put back on the line
    return driver;
}

CarDriver* addDriver(engine::Scene& scene, engine::GameObject& autopilot, AutopilotStage stage) {
    if (stage == AutopilotStage::DragRace) {
        auto& launcher = autopilot.addComponent<DragLauncher>();
        launcher.laneX = dragstrip::kPlayerStart.x;
        return &launcher;
    }
    if (stage == AutopilotStage::HideAndSeek1 || stage == AutopilotStage::HideAndSeek2)
        return addBallHunter(scene, autopilot);
    if (stage == AutopilotStage::SpeedLimit) {
        // Tight junctions, a turn onto each bridge: followed point by point, never fast.
        auto& follower = autopilot.addComponent<RouteFollower>();
        follower.route = autopilotroutes::oldTownTour();
        follower.topSpeed = metresPerSecond(kCameraLimitKph);
        return &follower;
    }
    if (stage == AutopilotStage::TrackRace) {
        auto* circuit = scene.findComponent<WaypointCircuit>();
        if (!circuit) return nullptr;
        return &addCircuitDriver(autopilot, *circuit);  // released by the countdown's GO
    }
    Route route = routeFor(stage);
    if (route.line.empty()) return nullptr;
    auto& circuit = autopilot.addComponent<WaypointCircuit>();
    circuit.waypoints = std::move(route.line);
    circuit.halfWidth = route.halfWidth;
    CircuitDriver& driver = addCircuitDriver(autopilot, circuit);
    driver.waitForRaceStart = false;
    driver.startsAtLineStart = true;
    driver.speedLimit = route.speedLimit;
    return &driver;
}

}  // namespace

std::string engageAutopilot(engine::Scene& scene, AutopilotStage stage) {
    const std::string name(autopilotStageInfo(stage).name);
    engine::GameObject* car = scene.findWithTag("Player");
    DriverSeat* seat = car ? car->getComponent<DriverSeat>() : nullptr;
    if (!seat) return "the scene \"" + scene.name() + "\" has no player's car to drive";
    engine::GameObject& autopilot = scene.createObject("Autopilot");
    CarDriver* driver = addDriver(scene, autopilot, stage);
    if (!driver) return "the autopilot has no roads for " + name + " in \"" + scene.name() + "\"";
    seat->setDriver(driver);
    // Backing, it selects R on the player's gearbox, where the scene has one.
    if (auto* gearbox = scene.findComponent<Gearbox>())
        autopilot.addComponent<GearHand>().setUp(*seat, *gearbox);
    return {};
}
