#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "vehicle/RacingLine.h"

// A closed circuit that computer drivers follow: the track's centre as waypoints in driving
// order (the last joins the first) and its width. The scene sets the waypoints; the racing
// line is worked out from them the first time a driver asks for it.
class WaypointCircuit : public engine::Component {
  public:
    // How close to the edge of the asphalt the racing line runs, m.
    static constexpr float kEdgeMargin = 2.0f;

    // ---- Set in the scene ----
    std::vector<engine::Vec3> waypoints;
    float halfWidth = 6.0f;  // asphalt either side of the centre, m

    const RacingLine& line();

  private:
    RacingLine line_;
    bool built_ = false;
};
