#pragma once

#include "engine/core/Component.h"

class CarController;

// Drives the drag-race opponent: straight ahead at full throttle from "GO", full brakes once
// it has crossed the finish. During the countdown it leaves the car alone.
class DragStart : public engine::Component {
  public:
    CarController* m_CarController = nullptr;  // found on the same object at start

    void start() override;
    void update() override;
};
