/*
 * Caches the line on first request; later waypoint or width edits don't reach it.
 */
#include "vehicle/WaypointCircuit.h"

const RacingLine& WaypointCircuit::line() {
    if (!built_) {
        line_ = RacingLine(waypoints, halfWidth, kEdgeMargin);
        built_ = true;
    }
    return line_;
}
