#pragma once

#include <algorithm>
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
    static constexpr float kRaceSeconds = 150.0f;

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

    // Runs until every car of cars has crossed the start line laps + 1 times (the first
    // crossing starts its first lap); the lap times of each, and how far any car's middle
    // ever got from the centre of the track.
    struct Laps {
        std::vector<std::vector<float>> times;
        float widest = 0.0f;
    };
    Laps lap(const std::vector<engine::GameObject*>& cars, size_t laps) {
        Laps result;
        result.times.resize(cars.size());
        std::vector<float> lastCrossing(cars.size(), -1.0f);
        std::vector<engine::Vec3> before;
        for (engine::GameObject* c : cars) before.push_back(c->transform().position());
        auto done = [&] {
            return std::all_of(result.times.begin(), result.times.end(),
                               [&](const auto& t) { return t.size() >= laps; });
        };
        for (float t = 0.0f; t < kRaceSeconds && !done(); t += kStep) {
            step();
            for (size_t i = 0; i < cars.size(); ++i) {
                const engine::Vec3 now = cars[i]->transform().position();
                result.widest = std::max(result.widest, offCentre(now));
                if (crossedStartLine(before[i], now)) {
                    if (lastCrossing[i] >= 0.0f) result.times[i].push_back(t - lastCrossing[i]);
                    lastCrossing[i] = t;
                }
                before[i] = now;
            }
        }
        return result;
    }

    // The opponents, released, lap twice in a pack: each lap within 15 % of the fastest of its
    // kind (the first starts slowly from the grid, the second is flying), on the asphalt, none
    // put back by hand.
    void expectThePackLapsTwice() {
        const Laps laps = lap(opponents, 2);
        for (const auto& times : laps.times) ASSERT_EQ(times.size(), 2u) << "two laps each";
        for (size_t n = 0; n < 2; ++n) {
            float fastest = kRaceSeconds;
            for (const auto& times : laps.times) fastest = std::min(fastest, times[n]);
            EXPECT_GT(fastest, 20.0f) << "a lap of over a kilometre at racing speed";
            for (size_t i = 0; i < opponents.size(); ++i)
                EXPECT_LE(laps.times[i][n], fastest * 1.15f)
                    << "opponent " << i << ", lap " << n + 1;
        }
        for (size_t i = 0; i < opponents.size(); ++i) EXPECT_EQ(driver(i).resets(), 0) << i;
        EXPECT_LT(laps.widest, circuitlayout::kHalfWidth) << "always on the asphalt";
    }

    std::vector<engine::GameObject*> opponents;
    WaypointCircuit* circuit = nullptr;
};
