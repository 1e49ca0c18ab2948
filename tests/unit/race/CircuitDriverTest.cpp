#include <algorithm>
#include <vector>

#include "engine/core/render/Camera.h"
#include "engine/physics/WheelCollider.h"
#include "missions/RaceController.h"
#include "unit/race/CircuitFixture.h"
#include "vehicle/CarController.h"
#include "vehicle/DriverSeat.h"

using namespace engine;

namespace {

using CircuitDriverTest = CircuitFixture;

// The opponents leave the grid, pass the player's car standing at its back (every lap) and
// lap the circuit in a pack on the asphalt, none put back by hand.
TEST_F(CircuitDriverTest, ThreeOpponentsLapTheCircuitOnTheAsphaltWithinFifteenPercent) {
    loadCircuit(0);
    const Vec3 playerAt = car->transform().position();
    release();
    expectThePackLapsTwice();
    EXPECT_LT(distance(car->transform().position(), playerAt), 0.3f) << "nobody hit the player";
    EXPECT_EQ(world.keys().getInt("TrackLap"), 0) << "the checkpoints count the player only";
    EXPECT_EQ(world.keys().getInt("Chackpoint"), 0);
}

TEST_F(CircuitDriverTest, AHeldOpponentStaysWithinATenthOfAMetreForTenSeconds) {
    loadCircuit(0);
    for (size_t i = 0; i < opponents.size(); ++i) driver(i).setEnabled(i == 0);
    std::vector<Vec3> from;
    for (size_t i = 0; i < opponents.size(); ++i) from.push_back(at(i));
    run(10.0f);
    for (size_t i = 0; i < opponents.size(); ++i)
        EXPECT_LT(distance(at(i), from[i]), 0.1f)
            << "opponent " << i << (i == 0 ? " driving, held by its brakes" : " switched off");
    const CarController& held = *opponents[0]->getComponent<CarController>();
    EXPECT_EQ(held.AccelInput(), 0.0f);
    for (int w = 0; w < CarController::kWheelCount; ++w)
        EXPECT_GT(held.m_WheelColliders[w]->brakeTorque, 0.0f) << "wheel " << w;
}

TEST_F(CircuitDriverTest, TheControllerReleasesTheOpponentsTheFrameAfterRaceStartOnce) {
    loadCircuit(0);
    RaceController& controller = *world.scene().findComponent<RaceController>();
    EXPECT_EQ(world.keys().getInt("RaceStart"), 0);
    ASSERT_EQ(controller.AIcars.size(), 3u);
    for (size_t i = 0; i < opponents.size(); ++i) EXPECT_FALSE(driver(i).enabled());
    run(3.0f);
    EXPECT_FALSE(controller.RaceStarted);
    release();
    step();
    EXPECT_TRUE(controller.RaceStarted);
    for (size_t i = 0; i < opponents.size(); ++i) EXPECT_TRUE(driver(i).enabled());
    const Vec3 from = at(2);
    run(4.0f);
    EXPECT_GT(distance(at(2), from), 20.0f) << "the last on the grid is away";
}

TEST_F(CircuitDriverTest, TheTestSwitchStartsTheRaceAtOnce) {
    loadCircuit(0);
    RaceController& controller = *world.scene().findComponent<RaceController>();
    controller.TestStart = true;
    step();
    EXPECT_EQ(world.keys().getInt("RaceStart"), 1);
    EXPECT_TRUE(controller.RaceStarted);
}

// Off the asphalt and facing the barrier where the player's camera sees it, it backs off and
// drives back without being put back by hand; out of every camera's sight, it is put back.
TEST_F(CircuitDriverTest, OffTheTrackItBacksOutInSightAndIsPutBackOutOfSight) {
    loadCircuit(0);
    for (size_t i = 1; i < opponents.size(); ++i) opponents[i]->setActive(false);
    const Vec3 inView = circuitlayout::kStart + Vec3{circuitlayout::kHalfWidth + 2.0f, 0, 40.0f};
    bodyOf(0).teleport(inView, Quat::euler(0, 90, 0));  // nose to the right-hand barrier
    release();
    EXPECT_TRUE(runUntil([&] { return driver(0).distanceDriven() > 60.0f; }, 20.0f));
    EXPECT_EQ(driver(0).resets(), 0);
    EXPECT_LT(offCentre(at(0)), circuitlayout::kHalfWidth);

    // Behind the player's car, where the chase camera does not look, beyond the barrier.
    const Vec3 hidden = circuitlayout::kStart + Vec3{-25.0f, 0, -60.0f};
    bodyOf(0).teleport(hidden, Quat::euler(0, -90, 0));
    bodyOf(0).setVelocity(Vec3::zero());
    EXPECT_TRUE(runUntil([&] { return driver(0).resets() == 1; }, 8.0f));
    EXPECT_LT(offCentre(at(0)), circuitlayout::kHalfWidth);
    const float driven = driver(0).distanceDriven();
    run(5.0f);
    EXPECT_GT(driver(0).distanceDriven(), driven + 50.0f) << "racing on";
}

// A stronger car is a faster opponent by its own figures: the same driver, no help.
TEST_F(CircuitDriverTest, TheStrongestCarLapsFasterThanTheFirstCarOfTheCatalogue) {
    std::vector<float> lapTime;
    for (int opponentCar : {0, 5}) {
        loadCircuit(opponentCar);
        for (size_t i = 1; i < opponents.size(); ++i) opponents[i]->setActive(false);
        release();
        const Laps laps = lap({opponents[0]}, 1);
        ASSERT_EQ(laps.times[0].size(), 1u);
        lapTime.push_back(laps.times[0][0]);
    }
    EXPECT_LT(lapTime[1], lapTime[0] * 0.97f);
}

// The same driver on the player's car, seated by hand: it laps the circuit round the grid of
// opponents standing ahead of it, while the dashboard keys stay the player's car's.
TEST_F(CircuitDriverTest, AsAnAutopilotItDrivesThePlayersCarRound) {
    loadCircuit(0);
    auto& autopilot = car->addComponent<CircuitDriver>();
    autopilot.circuit = circuit;
    autopilot.seatsItself = false;
    autopilot.waitForRaceStart = false;
    DriverSeat& seat = *car->getComponent<DriverSeat>();
    CarDriver* player = seat.driver();
    ASSERT_NE(player, nullptr);
    seat.setDriver(&autopilot);
    const Laps laps = lap({car}, 1);
    ASSERT_EQ(laps.times[0].size(), 1u);
    EXPECT_LT(laps.widest, circuitlayout::kHalfWidth);
    EXPECT_GT(world.keys().getFloat("CarSpeed"), 5.0f) << "the dashboard follows";
    EXPECT_EQ(world.keys().getInt("RaceStart"), 0) << "it never waited for a start";
    for (size_t i = 0; i < opponents.size(); ++i)
        EXPECT_LT(distance(at(i), circuitlayout::kStart + circuitlayout::kGrid[i]), 0.3f)
            << "it went round opponent " << i;
    seat.setDriver(player);
}

}  // namespace
