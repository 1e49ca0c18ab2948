#pragma once

#include <string>
#include <vector>

#include "engine/core/KeyStore.h"
#include "engine/core/Scene.h"
#include "scenes/levels/CircuitTestTrack.h"
#include "scenes/tuning/CircuitLayout.h"
#include "unit/missions/LevelFixture.h"
#include "vehicle/CircuitDriver.h"
#include "vehicle/RacingLine.h"
#include "vehicle/WaypointCircuit.h"

// The race circuit in real physics: the player's car on the start line, the opponents on the
// grid, nobody released until a test writes "RaceStart" = 1.
class CircuitFixture : public LevelFixture {
  protected:
    CircuitFixture() { registerCircuitTestTrack(world); }

    void loadCircuit(int opponentCar = 0) {
        world.keys().setInt("OpCar", opponentCar);
        load(kCircuitTestScene);
        opponents = world.scene().findAllWithTag("AIcar");
        ASSERT_EQ(opponents.size(), 3u);
        circuit = world.scene().findComponent<WaypointCircuit>();
        ASSERT_NE(circuit, nullptr);
    }
    void release() { world.keys().setInt("RaceStart", 1); }

    CircuitDriver& driver(size_t i) { return *opponents[i]->getComponent<CircuitDriver>(); }
    engine::RigidBody& bodyOf(size_t i) { return *opponents[i]->getComponent<engine::RigidBody>(); }
    engine::Vec3 at(size_t i) { return opponents[i]->transform().position(); }
    const RacingLine& line() { return circuit->line(); }
    // How far from the centre of the track the car's middle is, measured by the geometry alone.
    float offCentre(engine::Vec3 p) {
        return std::abs(line().lateral(p, line().nearest(p, 0, -1)));
    }
    // The car's middle crossed the start line northwards, on the start straight.
    static bool crossedStartLine(engine::Vec3 before, engine::Vec3 after) {
        const engine::Vec3 line =
            circuitlayout::kStart + engine::Vec3{0, 0, circuitlayout::kLineAhead};
        const float reach = circuitlayout::kHalfWidth + circuitlayout::kRunOff;
        return before.z < line.z && after.z >= line.z && std::abs(after.x - line.x) < reach;
    }

    std::vector<engine::GameObject*> opponents;
    WaypointCircuit* circuit = nullptr;
};
