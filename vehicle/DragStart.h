#pragma once

#include "vehicle/CarDriver.h"

class CarController;

// Drives the drag-race opponent, a driver that takes the car's seat when the scene starts:
// straight ahead at full throttle from "GO", full brakes once it has crossed the finish.
// During the countdown it leaves the car alone.
class DragStart : public CarDriver {
  public:
    CarController* m_CarController = nullptr;  // found on the same object at start

    void start() override;
    bool drive(DriveInput& input) override;
};
