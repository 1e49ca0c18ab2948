#include "scenes/autopilot/DragLauncher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "state/Keys.h"
#include "vehicle/CarController.h"
#include "vehicle/DriverSeat.h"

namespace {
// Steers at the lane's middle this far ahead; full lock for this angle off it (radians).
constexpr float kLookAhead = 25.0f;
constexpr float kFullLockAngle = 0.5f;
}  // namespace

bool DragLauncher::drive(DriveInput& input) {
    if (!seat() || !seat()->car()) return false;
    if (keys().getInt(keys::DragStart) == 0) {
        // Revs up against the brakes, to leave the line with the engine already pulling.
        input.accel = input.footbrake = 1.0f;
        input.handbrake = input.parkingbrake = 1.0f;
        return true;
    }
    const engine::Transform& t = seat()->car()->gameObject().transform();
    const engine::Vec3 ahead{laneX, 0.0f, t.position().z + kLookAhead};
    const engine::Vec3 local = t.inverseTransformPoint(ahead);
    input.steering = std::clamp(std::atan2(local.x, local.z) / kFullLockAngle, -1.0f, 1.0f);
    if (keys().getFloat(keys::DragTimerPlayer) > 0.0f) {
        input.handbrake = 1.0f;  // across the line: stop in the run-off
    } else {
        input.accel = input.footbrake = 1.0f;  // the signed gas: forward
    }
    return true;
}
