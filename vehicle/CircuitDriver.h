#pragma once

#include <limits>
#include <vector>

#include "engine/core/Math.h"
#include "vehicle/CarDriver.h"

namespace engine {
class Camera;
class RigidBody;
}  // namespace engine

class CarController;
class RacingLine;
class WaypointCircuit;

// A computer driver that laps a closed circuit (a WaypointCircuit) on its racing line: it
// steers at a point ahead on the line that moves further out the faster it goes, picks its
// speed from how sharply the line bends ahead and from the grip of the car it drives (its
// tyres, mass and downforce: a stronger car corners and brakes later on its own), brakes early
// enough to make each corner, and goes round a slower car in front when the track leaves room,
// or follows it when it does not. Stuck against something, it backs off and tries again; off
// the track or stuck for a few seconds where no camera sees it, it is put back on the line.
// It never touches the car's physics beyond Move, except for that reset.
//
// As a race opponent (the default) it sits on its car, takes the seat when the scene starts
// and holds the car still, service and parking brakes on, while "RaceStart" is not 1; whoever
// runs the race releases it by writing "RaceStart" = 1 (switching the component off keeps it
// out of the seat's turn altogether).
//
// As an autopilot for the player's car: nothing here is the player's or an opponent's, so the
// same driver drives any car whose seat it is given. Put it on the car (or on any object),
// tell it not to seat itself or wait for the start, and hand it the seat when it takes over:
//   auto& autopilot = playerCar.addComponent<CircuitDriver>();
//   autopilot.circuit = &circuit;
//   autopilot.seatsItself = false;
//   autopilot.waitForRaceStart = false;
//   DriverSeat& seat = *playerCar.getComponent<DriverSeat>();
//   CarDriver* player = seat.driver();
//   seat.setDriver(&autopilot);   // drives from the next physics step
//   ...
//   seat.setDriver(player);       // the player's controls again
// It learns the car from the seat on its first step (and again after a change of seat), so
// the player's current car, upgrades and sport mode included, sets its corner speeds. The
// player's chase camera always sees the player's car, so an autopilot is never put back on
// the line: it backs out of trouble instead.
class CircuitDriver : public CarDriver {
  public:
    // ---- Set in the scene ----
    WaypointCircuit* circuit = nullptr;
    // A race opponent: holds its car until "RaceStart" is 1.
    bool waitForRaceStart = true;
    // Takes the seat of the car it sits on when the scene starts.
    bool seatsItself = true;
    // The share of the car's grip it plans its corners and braking with.
    float gripUse = 0.8f;
    // May be put back on the line when off the track or stuck, out of every camera's view.
    bool mayReset = true;
    // Never faster than this, m/s (a speed camera's limit, say); the car's top speed otherwise.
    float speedLimit = std::numeric_limits<float>::max();
    // The car starts where the circuit starts: its place is first looked for round s = 0, not
    // over the whole circuit, so a route that comes back past its start later begins at the
    // beginning.
    bool startsAtLineStart = false;

    // ---- Kept by the driver ----
    // Metres driven along the circuit since it first drove (backwards counts against it).
    float distanceDriven() const { return driven_; }
    // Where it is along the circuit and how far right (positive) of the centre.
    float trackPosition() const { return s_; }
    float lateralOffset() const { return lateral_; }
    float targetSpeed() const { return targetSpeed_; }  // m/s
    int resets() const { return resets_; }

    void start() override;
    bool drive(DriveInput& input) override;

  private:
    enum class Mode { Racing, Reversing };
    struct Traffic {
        float lateral;   // where to drive across the track, m right of the centre
        float speedCap;  // m/s
    };

    void learnCar(CarController& car);
    void buildSpeedPlan(const CarController& car, const engine::RigidBody& body);
    float cornerSpeed(float curvature) const;
    void followTrack(const engine::Vec3& position);
    Traffic readTraffic(float speed);
    void holdPassSide(int side);
    float plannedSpeed(float speed) const;
    float steerAt(float s, float lateral, float speed) const;
    void race(DriveInput& input, float speed, float forwardSpeed);
    void backOff(DriveInput& input);
    void watchForTrouble(float forwardSpeed, bool wantsToGo);
    bool inSight(const engine::Vec3& point) const;
    void putBackOnLine();

    // The car it learned.
    CarController* car_ = nullptr;
    engine::RigidBody* body_ = nullptr;
    const RacingLine* line_ = nullptr;
    std::vector<const CarController*> others_;
    std::vector<const engine::Camera*> cameras_;
    std::vector<float> nearby_;     // where across the track the cars close by are, this step
    std::vector<float> speedPlan_;  // m/s at each sample of the line
    float grip_ = 1.0f;             // friction coefficient of its tyres
    float mass_ = 1.0f;
    float downforce_ = 0.0f;  // N per m/s
    float topSpeed_ = 0.0f;   // m/s
    float braking_ = 1.0f;    // m/s^2 it plans to brake with
    float wheelbase_ = 2.8f;
    float rearAxle_ = -1.4f;
    float maxSteer_ = 30.0f;  // degrees

    // Where it is and what it does.
    float s_ = 0.0f;
    float lateral_ = 0.0f;
    float driven_ = 0.0f;
    bool placed_ = false;
    float targetSpeed_ = 0.0f;
    Mode mode_ = Mode::Racing;
    float modeTime_ = 0.0f;
    float stuckTime_ = 0.0f;
    float offTrackTime_ = 0.0f;
    float upsetTime_ = 0.0f;
    int tries_ = 0;             // back-offs since it last made headway
    float headwayFrom_ = 0.0f;  // distanceDriven at the last back-off
    int passSide_ = 0;          // -1 left, 1 right, 0 none
    float passTime_ = 0.0f;
    int resets_ = 0;
};
