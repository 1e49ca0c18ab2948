#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "vehicle/CarDriver.h"

class CarController;

// Follows a route of points on the ground, a point every metre or so, from its first point
// to its last: for streets too tight for a racing line, where every turn is a junction. It
// steers at a point ahead that moves further off with speed, keeps to a speed the turn ahead
// allows (topSpeed on the straight, less by cornerSlowing for each radian the route turns over
// the next thirty metres), and, stuck against something with the gas down, backs off for a
// moment with the wheel the other way. At the route's end it stops.
class RouteFollower : public CarDriver {
  public:
    std::vector<engine::Vec3> route;
    float topSpeed = 13.0f;  // m/s
    float cornerSlowing = 6.0f;
    float slowest = 3.0f;
    // The point steered at lies this far ahead, and this much further a m/s.
    float lookAhead = 4.0f;
    float lookAheadPerSpeed = 0.6f;

    // A new route, followed from its first point.
    void setRoute(std::vector<engine::Vec3> points);
    // This step's input for the car along the route (for a driver that uses the follower's
    // skills for part of its drive; the follower itself need not sit in the seat).
    void follow(const CarController& car, DriveInput& input);

    // The point of the route the car has got to.
    size_t reached() const { return next_; }
    bool finished() const { return !route.empty() && next_ + 1 >= route.size(); }

    bool drive(DriveInput& input) override;

  private:
    void advance(engine::Vec3 at);
    engine::Vec3 pointAhead(float distance) const;
    float cornerSpeed() const;
    void holdSpeed(DriveInput& input, float speed, float wanted) const;
    void watchForTrouble(float speed, const DriveInput& input);

    size_t next_ = 0;
    float stuckTime_ = 0.0f;
    float reverseTime_ = 0.0f;  // left of a back-off
};
