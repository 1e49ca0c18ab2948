#pragma once

#include "engine/core/Component.h"

class DriverSeat;
class Gearbox;

// The autopilot's hand on the player's gear selector: when the driver in the seat asks to
// reverse it selects R on the gearbox, as a player's tap on R does (the read-out shows R and
// the reversing lamps light), and D again once the driver asks for gas. It looks at the
// pedals the seat applied in the step just run, so the gear follows a step behind, as a
// player's hand follows the foot.
class GearHand : public engine::Component {
  public:
    // Both must outlive the hand.
    void setUp(const DriverSeat& seat, Gearbox& gearbox);

    void fixedUpdate() override;

  private:
    const DriverSeat* seat_ = nullptr;
    Gearbox* gearbox_ = nullptr;
};
