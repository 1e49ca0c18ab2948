#pragma once

#include "vehicle/CarDriver.h"

// The drag race as a good driver runs it: through the countdown the engine revved against the
// brakes (both pedals down, the car held on the line), from the moment "GO" shows
// ("DragStart" leaves 0) the brakes off and full gas, straight down its lane, and the brakes
// once across the finish line ("DragTimerPlayer" set). It drives whatever car's seat it is
// given.
class DragLauncher : public CarDriver {
  public:
    float laneX = 0.0f;  // the middle of the car's lane; the strip runs along +Z

    bool drive(DriveInput& input) override;
};
