#pragma once

#include "engine/core/Component.h"

class CarController;
struct DriveStep;

// What makes a car the player's, whoever drives it (see CarDriver): when the scene starts it
// loads the car's power, downforce and top speed from the catalogue keys and writes
// "NoOfGears"; each physics step it works the car's gearbox from the gear selector's keys
// ("Sport", "Drive") and serves the free-rev request ("NeutralRev"); after each Move it
// publishes "CarSpeed", "Revs" and "Gear" for the dashboard, the trip computer, brake fade
// and the missions.
//
// It goes on the car before the drive model (buildCar does this for the player's spawn):
// components start and step in the order they were added, so the catalogue is loaded before
// the drive model captures its base values, and the gearbox is set before the seat drives.
class PlayerCar : public engine::Component {
  public:
    void start() override;
    void fixedUpdate() override;

  private:
    void CarPower();
    void serveFreeRev();
    void publish(const DriveStep& step);

    CarController* car_ = nullptr;
};
