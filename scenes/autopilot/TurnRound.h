#pragma once

#include "engine/core/Math.h"
#include "vehicle/DriveInput.h"

namespace engine {
class Transform;
}
class CarController;
class DriveGrid;

// Turning round where the way on lies behind the car, as a driver does in a narrow street:
// forward on full lock towards the way on until the nose nears the edge of the road it stands
// on (a kerb, a wall, a lamp post), back on the other lock until the tail does, and so on
// until the way on lies ahead with room before the nose. It keeps to a walking pace and never
// climbs a kerb on purpose, so the car does not end up wedged across one; held by something at
// a corner (a lamp post), it moves off with the wheel straight.
class TurnRound {
  public:
    // Whether the car must turn round to head for aim.
    static bool needed(const CarController& car, engine::Vec3 aim);

    void start(const CarController& car, const DriveGrid& grid, engine::Vec3 aim);
    bool active() const { return active_; }
    // Whether the last turn ended without the way on ahead: it took too long.
    bool gaveUp() const { return gaveUp_; }
    // This step's input (a step of dt s) towards aim; ends the turn once aim lies ahead, or
    // after a long try.
    void drive(const CarController& car, const DriveGrid& grid, engine::Vec3 aim, float dt,
               DriveInput& input);

  private:
    // Whether the end of the car (ahead: +1, behind: -1) is near the edge of the road.
    bool nearEdge(const CarController& car, const DriveGrid& grid, float end) const;
    void changeDirection();
    // The car stopped moving before it neared the edge.
    void held();
    float room(const DriveGrid& grid, const engine::Transform& t, float side) const;
    // Open ground on the level the turn began on.
    bool clear(const DriveGrid& grid, engine::Vec3 p) const;

    bool active_ = false;
    bool gaveUp_ = false;
    bool forward_ = true;
    bool straight_ = false;  // this leg with the wheel straight
    float side_ = 1.0f;      // the lock forward: right +1, left -1
    bool onRoad_ = true;     // turning on the road, not on a block
    float legTime_ = 0.0f;   // s since the last change of direction
    float turnTime_ = 0.0f;
};
