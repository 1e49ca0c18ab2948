#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/KeyStore.h"
#include "engine/core/World.h"
#include "state/Keys.h"
#include "vehicle/CarDriver.h"

// Follows a line of points on the ground: steers at a point ahead that moves further off with
// speed, and keeps to a speed the corner ahead allows (topSpeed on the straight, less by
// cornerSlowing for each radian the line turns over the next thirty metres).
class LineFollower : public CarDriver {
  public:
    std::vector<engine::Vec3> line;
    float topSpeed = 18.0f;  // m/s
    float cornerSlowing = 9.0f;
    float slowest = 3.0f;

    bool drive(DriveInput& input) override {
        const engine::Transform& t = gameObject().transform();
        const engine::Vec3 at = t.position();
        advance(at);
        const float speed = world().keys().getFloat(keys::CarSpeed);
        const engine::Vec3 target = pointAhead(4.0f + 0.6f * speed);
        const engine::Vec3 local = t.inverseTransformPoint(target);
        input.steering = std::clamp(std::atan2(local.x, local.z) / 0.5f, -1.0f, 1.0f);
        const float wanted = cornerSpeed();
        if (speed < wanted) {
            input.accel = 1.0f;
            input.footbrake = 1.0f;  // the player's signed gas: forward
        } else if (speed > wanted + 2.0f) {
            input.handbrake = 0.5f;  // the service brake
        }
        return true;
    }

    // The point of the line the car has got to.
    size_t reached() const { return next_; }

  private:
    // The nearest point of the line a little way on from the last one, so a car that runs
    // wide in a corner still moves on along the line.
    void advance(engine::Vec3 at) {
        const size_t end = std::min(line.size(), next_ + 40);
        size_t best = next_;
        for (size_t k = next_; k < end; ++k)
            if (flat(line[k] - at) < flat(line[best] - at)) best = k;
        next_ = best;
    }
    static float flat(engine::Vec3 v) { return std::hypot(v.x, v.z); }
    engine::Vec3 pointAhead(float distance) const {
        size_t k = next_;
        float left = distance;
        while (k + 1 < line.size() && left > 0.0f) {
            left -= flat(line[k + 1] - line[k]);
            ++k;
        }
        return line[k];
    }
    // Slower where the line ahead turns sharply: m/s.
    float cornerSpeed() const {
        const engine::Vec3 a = pointAhead(0.0f), b = pointAhead(15.0f), c = pointAhead(30.0f);
        const float turn =
            std::abs(std::atan2(c.x - b.x, c.z - b.z) - std::atan2(b.x - a.x, b.z - a.z));
        const float sharp = std::min(turn > 3.1416f ? 6.2832f - turn : turn, 1.5f);
        return std::max(slowest, topSpeed - cornerSlowing * sharp);
    }
    size_t next_ = 0;
};
