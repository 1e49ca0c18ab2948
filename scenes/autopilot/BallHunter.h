#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/autopilot/TurnRound.h"
#include "vehicle/CarDriver.h"

namespace engine {
class GameObject;
}
class CarController;
class DriveGrid;
class RouteFollower;

// Hide and seek as a player drives it: to each ball in play in turn, the nearest first, along
// the way the grid finds over the roads and into the block where it hides, through the
// block's own way in (its approach, where a car drives in from) and slowly while off the road;
// once the ball is taken, back out the way it came until the car stands on the road again,
// then on to the next. Where the way on lies behind the car (after backing out, say), it turns
// round in a few forward and backward legs that keep off the kerbs. Stuck on the way, it plans the
// way again from where it stands, and after a few tries leaves that ball for later. It steers with
// a RouteFollower's skills.
class BallHunter : public CarDriver {
  public:
    // grid: where the car can go; follower: on any object, not in the seat. Both must outlive
    // the hunter. balls: the hiding places whose ball is shown.
    BallHunter() = default;
    void setUp(std::unique_ptr<DriveGrid> grid, RouteFollower& follower,
               std::vector<engine::GameObject*> balls);
    ~BallHunter() override;

    float roadSpeed = 12.0f;   // m/s
    float blockSpeed = 4.5f;   // m/s, on a raised block
    float backingSpeed = 2.5;  // m/s

    // How many balls it has still to find.
    size_t left() const { return balls_.size(); }

    bool drive(DriveInput& input) override;

  private:
    void seekNearest(engine::Vec3 from);
    void seekBall(engine::GameObject* ball, engine::Vec3 from);
    // Turns the car round where the way on lies behind it; true while it does.
    bool turnRound(const CarController& car, engine::Vec3 at, DriveInput& input);
    void startBackingOut();
    void backOut(const CarController& car, DriveInput& input);
    // Stuck on the way (no headway along the route for a while): the way is planned again
    // from where the car stands; after a few tries the ball waits and another is sought.
    void watchHeadway(engine::Vec3 at);
    // The way planned again from where the car stands; after a few tries the ball waits.
    void planAgain(engine::Vec3 at);

    std::unique_ptr<DriveGrid> grid_;
    RouteFollower* follower_ = nullptr;
    std::vector<engine::GameObject*> balls_;
    engine::GameObject* target_ = nullptr;
    bool backing_ = false;
    std::vector<engine::Vec3> wayIn_;  // the route driven to the last ball
    size_t backAt_ = 0;                // where along it the car has backed to
    size_t backTo_ = 0;                // and where it stops backing: on the road
    float backingTime_ = 0.0f;
    float stillTime_ = 0.0f;                 // backing without moving
    size_t bestReached_ = 0;                 // the furthest point of the route reached
    float noHeadway_ = 0.0f;                 // s since the car last got further along the route
    int replans_ = 0;                        // for this ball
    engine::GameObject* waiting_ = nullptr;  // a ball put off for now
    TurnRound turn_;
};
