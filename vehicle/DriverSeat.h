#pragma once

#include "engine/core/Component.h"
#include "vehicle/DriveInput.h"

class CarController;
class CarDriver;

// The driver's seat of a car (see CarDriver): holds who drives and, once per physics step,
// applies that driver's input through the drive model's Move. buildCar puts one on every
// car, after the drive model, so the seat's turn comes after the player's car has followed
// the gearbox (PlayerCar) and before the dashboard and fuel read the step's results.
//
// Switching drivers: a driver in the seat stays the only one asked until another takes the
// seat. An autopilot taking over the player's car:
//   DriverSeat& seat = *car.getComponent<DriverSeat>();
//   CarDriver* player = seat.driver();  // the player's CarUserControl
//   seat.setDriver(&autopilot);         // from the next physics step on
//   ...
//   seat.setDriver(player);             // the player drives again
// The driver that is replaced stays on its object and is simply no longer asked: the
// player's gas ramp waits where it was. The keys of the player's pedals and gearbox
// ("Acc", "Brk", "HandB", "Drive", "Sport") stay the player's: a driver in the seat does not
// write them, and the player's car keeps following the gearbox and publishing "CarSpeed",
// "Revs" and "Gear" whoever drives. A disabled or inactive driver in the seat is not asked,
// and an empty seat (setDriver(nullptr)) leaves the car alone.
class DriverSeat : public engine::Component {
  public:
    ~DriverSeat() override;

    // driver drives from the next physics step on (null: nobody). A driver holds one seat:
    // taking this one leaves the one it held.
    void setDriver(CarDriver* driver);
    CarDriver* driver() const { return driver_; }
    // The drive model the seat drives, found on the same object when the scene starts.
    CarController* car() const { return car_; }
    // Whether the player's own controls (or nobody) are at the wheel. When another driver is,
    // the car's fuel and brakes follow that driver's pedals (lastInput), not the player's keys.
    bool playerDrives() const;
    // What the driver applied in the last step (all released when it left the car alone).
    const DriveInput& lastInput() const { return last_; }

    void start() override;
    void fixedUpdate() override;

  private:
    CarController* car_ = nullptr;
    CarDriver* driver_ = nullptr;
    DriveInput last_;
};
