/*
 * Builds a bare field with the shared driving level and the race circuit on it, and registers it
 * as two scenes, one driven by hand and one by autopilot. Both go through buildCircuitTestTrack;
 * the autopilot only adds steps at its end.
 */
#include "scenes/levels/CircuitTestTrack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/MeshShapes.h"
#include "engine/physics/PlaneCollider.h"
#include "missions/RaceController.h"
#include "scenes/prefabs/DrivingLevel.h"
#include "scenes/prefabs/RaceCircuit.h"
#include "scenes/tuning/CircuitLayout.h"
#include "vehicle/CircuitDriver.h"

namespace {

constexpr float kFieldSize = 1600.0f;
constexpr engine::Color kGrass{0.3f, 0.45f, 0.24f, 1};

void addField(engine::Scene& scene) {
    engine::GameObject& ground = scene.createObject("Ground");
    // The collider carries the cars; the mesh only draws the grass.
    ground.addComponent<engine::PlaneCollider>();
    auto& r = ground.addComponent<engine::MeshRenderer>(
        engine::makeMesh(engine::shapes::plane(kFieldSize, kFieldSize)),
        engine::makeMaterial("Grass", kGrass));
    r.isStatic = true;
    r.castShadows = false;
}

}  // namespace

void buildCircuitTestTrack(engine::Scene& scene, bool autopilot) {
    addField(scene);
    DrivingLevelSetup setup;
    setup.start = circuitlayout::kStart;
    setup.opponentOnMap = true;
    setup.firstStageTutorial = false;  // a workshop scene, not a stage
    DrivingLevel level = buildDrivingLevel(scene, setup);
    RaceCircuit circuit = buildRaceCircuit(scene);
    // By hand, the scene is complete here and the race stays unstarted.
    if (!autopilot) return;
    circuit.controller->TestStart = true;
    // Added after the player's controls, it takes the seat from them when the scene starts.
    auto& driver = level.car.addComponent<CircuitDriver>();
    // The driver follows the circuit just built, so this must come after buildRaceCircuit.
    driver.circuit = circuit.circuit;
    driver.waitForRaceStart = false;
}

void registerCircuitTestTrack(engine::World& world) {
    // Registered by name without a scene index. The lambda is needed because a default argument
    // does not carry over to a function passed as a callback.
    world.scenes().registerScene(engine::SceneLoader::kNoIndex, kCircuitTestScene,
                                 [](engine::Scene& scene) { buildCircuitTestTrack(scene); });
    world.scenes().registerScene(engine::SceneLoader::kNoIndex, kCircuitAutopilotScene,
                                 [](engine::Scene& scene) { buildCircuitTestTrack(scene, true); });
}
