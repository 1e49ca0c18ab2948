#pragma once

#include "engine/core/Component.h"
#include "vehicle/DriveInput.h"

class DriverSeat;

// Whoever drives a car: the player's controls (CarUserControl), the drag-race opponent
// (DragStart), the computer drivers of the track race, an autopilot, a replay. Every driver
// drives the same way, so the drive model never knows who drives.
//
// How it works: every car that buildCar makes (scenes/prefabs/CarBuilder) carries a
// DriverSeat. The seat holds at most one driver; once per physics step it asks that driver
// for the step's input (drive) and applies the answer through the drive model's Move, in
// the seat's own turn of the step. Nothing else is needed to drive a car.
//
// Writing a driver:
//   class Chauffeur : public CarDriver {
//       void start() override { takeSeat(); }  // drive from the first step
//       bool drive(DriveInput& input) override {
//           input.accel = input.footbrake = 0.4f;
//           return true;
//       }
//   };
//   buildCar(scene, spawn).addComponent<Chauffeur>();
// A driver on another object (an autopilot, a race director) takes the seat explicitly:
// car.getComponent<DriverSeat>()->setDriver(&autopilot); see DriverSeat for switching.
//
// drive() runs inside the physics step (the step time is 0.02 s), before the physics world
// advances and before the components created after the car (the player's dashboard, fuel,
// brake fade) take their turn. Read what you need there; the key store and the car's
// properties (CurrentSpeed, Revs, MaxSpeed, the transform) are as the last step left them.
class CarDriver : public engine::Component {
  public:
    // A driver that goes away leaves its seat empty.
    ~CarDriver() override;

    // Asked by the seat once per physics step while this driver holds it, active and
    // enabled. Write this step's input into input (it starts released) and return true; or
    // return false to leave the car alone this step: no Move, the wheels keep the torques of
    // the last one (the drag opponent waits for "GO" this way).
    virtual bool drive(DriveInput& input) = 0;

    // The seat this driver holds, or null.
    DriverSeat* seat() const { return seat_; }

  protected:
    // Takes the seat of the car this component is on, from whoever held it. False, with a
    // line in the log, when the object has no seat.
    bool takeSeat();

  private:
    friend class DriverSeat;
    DriverSeat* seat_ = nullptr;
};
