#include "scenes/autopilot/BallHunter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody.h"
#include "scenes/autopilot/DriveGrid.h"
#include "scenes/autopilot/RouteFollower.h"
#include "vehicle/CarController.h"
#include "vehicle/DriverSeat.h"

using engine::Vec3;

namespace {

constexpr const char* kApproach = "Approach";
// Backing out ends this many route points (metres) back along the road from the block.
constexpr size_t kRoadMetres = 5;
// Steers at the point this many metres further back; full lock this far off (radians).
constexpr size_t kBackLookAhead = 4;
constexpr float kFullLockAngle = 0.5f;
constexpr float kGasBand = 1.5f;
constexpr size_t kBackSearch = 12;  // route points round the last one looked at when backing
// Backing ends early when the car stops moving.
constexpr float kStillSpeed = 0.3f;
constexpr float kStillSeconds = 1.5f;
constexpr float kGettingGoing = 3.0f;
// No headway along the way for this long: planned again; so many times: the ball waits.
constexpr float kHeadwaySeconds = 8.0f;
constexpr int kReplans = 3;
// Turning round, the car heads for the point of the way this many metres on.
constexpr size_t kAimMetres = 5;

float flatDistance(Vec3 a, Vec3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// From the approach straight in to the ball, a point a metre.
void driveIn(std::vector<Vec3>& route, Vec3 approach, Vec3 ball) {
    ball.y = 0.0f;
    const int steps = std::max(1, static_cast<int>(flatDistance(approach, ball)));
    for (int i = 1; i <= steps; ++i)
        route.push_back(approach + (ball - approach) * (static_cast<float>(i) / steps));
}

}  // namespace

BallHunter::~BallHunter() = default;

void BallHunter::setUp(std::unique_ptr<DriveGrid> grid, RouteFollower& follower,
                       std::vector<engine::GameObject*> balls) {
    grid_ = std::move(grid);
    follower_ = &follower;
    balls_ = std::move(balls);
}

bool BallHunter::drive(DriveInput& input) {
    CarController* car = seat() ? seat()->car() : nullptr;
    if (!car || !car->m_Rigidbody || !grid_ || !follower_) return false;
    const Vec3 at = car->gameObject().transform().position();
    if (target_ && !target_->activeSelf()) startBackingOut();  // taken
    if (backing_) {
        backOut(*car, input);
        return true;
    }
    if (!target_) seekNearest(at);
    if (!target_) {
        input.handbrake = 1.0f;  // every ball found
        return true;
    }
    follower_->topSpeed = grid_->offRoad(at) ? blockSpeed : roadSpeed;
    if (turnRound(*car, at, input)) return true;
    follower_->follow(*car, input);
    watchHeadway(at);
    return true;
}

bool BallHunter::turnRound(const CarController& car, Vec3 at, DriveInput& input) {
    const std::vector<Vec3>& route = follower_->route;
    const Vec3 aim = route[std::min(follower_->reached() + kAimMetres, route.size() - 1)];
    if (!turn_.active() && TurnRound::needed(car, aim)) turn_.start(car, *grid_, aim);
    if (!turn_.active()) return false;
    turn_.drive(car, *grid_, aim, time().deltaTime, input);
    if (turn_.gaveUp()) planAgain(at);
    return turn_.active();
}

void BallHunter::watchHeadway(Vec3 at) {
    if (follower_->reached() > bestReached_) {
        bestReached_ = follower_->reached();
        noHeadway_ = 0.0f;
        return;
    }
    noHeadway_ += time().deltaTime;
    if (noHeadway_ >= kHeadwaySeconds) planAgain(at);
}

void BallHunter::planAgain(Vec3 at) {
    if (++replans_ >= kReplans) {
        waiting_ = target_;  // another ball first; this one later
        target_ = nullptr;
        return;
    }
    seekBall(target_, at);
}

void BallHunter::seekNearest(Vec3 from) {
    std::erase_if(balls_, [](engine::GameObject* b) { return !b->activeSelf(); });
    if (balls_.empty()) return;
    // A ball put off waits while there are others.
    const bool others = balls_.size() > 1;
    auto far = [&](const engine::GameObject* b) {
        return b == waiting_ && others ? std::numeric_limits<float>::max()
                                       : flatDistance(b->transform().position(), from);
    };
    auto nearest = std::min_element(balls_.begin(), balls_.end(),
                                    [&](auto* a, auto* b) { return far(a) < far(b); });
    replans_ = 0;
    seekBall(*nearest, from);
}

void BallHunter::seekBall(engine::GameObject* ball, Vec3 from) {
    target_ = ball;
    bestReached_ = 0;
    noHeadway_ = 0.0f;
    const engine::GameObject* approach = target_->findChild(kApproach);
    const Vec3 in = approach ? approach->transform().position() : target_->transform().position();
    std::vector<Vec3> route = grid_->way(from, in);
    if (route.empty()) route.push_back(from);
    driveIn(route, in, target_->transform().position());
    follower_->setRoute(std::move(route));
}

// Back along the way in to the first stretch of road before the block, and a little more.
void BallHunter::startBackingOut() {
    wayIn_ = follower_->route;
    backAt_ = std::min(follower_->reached(), wayIn_.size() - 1);
    size_t k = backAt_;
    while (k > 0 && grid_->offRoad(wayIn_[k])) --k;
    backTo_ = k > kRoadMetres ? k - kRoadMetres : 0;
    backing_ = true;
    backingTime_ = stillTime_ = 0.0f;
    target_ = nullptr;
    if (waiting_ && !waiting_->activeSelf()) waiting_ = nullptr;
}

void BallHunter::backOut(const CarController& car, DriveInput& input) {
    const engine::Transform& t = car.gameObject().transform();
    const size_t from = backAt_ > kBackSearch ? backAt_ - kBackSearch : 0;
    for (size_t k = from; k <= backAt_; ++k)
        if (flatDistance(wayIn_[k], t.position()) < flatDistance(wayIn_[backAt_], t.position()))
            backAt_ = k;
    const float speed = car.m_Rigidbody->velocity().magnitude();
    backingTime_ += time().deltaTime;
    // The car stands at the ball when backing begins: it counts as stuck once under way.
    const bool underWay = backingTime_ > kGettingGoing;
    stillTime_ = underWay && speed < kStillSpeed ? stillTime_ + time().deltaTime : 0.0f;
    if (backAt_ <= backTo_ || stillTime_ > kStillSeconds) {
        backing_ = false;
        input.handbrake = 1.0f;  // stop; the next ball is sought from here
        return;
    }
    const size_t aim = backAt_ > kBackLookAhead ? backAt_ - kBackLookAhead : 0;
    const Vec3 local = t.inverseTransformPoint(wayIn_[aim]);
    // Backing, the tail goes the way the wheel is turned.
    input.steering = std::clamp(std::atan2(local.x, -local.z) / kFullLockAngle, -1.0f, 1.0f);
    input.footbrake = -std::clamp((backingSpeed - speed) / kGasBand, 0.0f, 1.0f);
}
