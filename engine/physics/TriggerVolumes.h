#pragma once

// Trigger colliders in Bullet: objects without contact response. Internal.

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsHandle.h"

namespace engine {

class Collider;

// Each trigger is an object of its own, so every contact names its trigger. They follow
// their objects, so a trigger may move with a body or be placed by the game.
class TriggerVolumes {
  public:
    explicit TriggerVolumes(btCollisionWorld& world) : world_(world) {}
    ~TriggerVolumes() { clear(); }
    TriggerVolumes(const TriggerVolumes&) = delete;
    TriggerVolumes& operator=(const TriggerVolumes&) = delete;

    void add(Collider& collider);
    void remove(Collider& collider);
    // Moves every trigger whose object moved since the last call.
    void follow();
    void clear();

  private:
    struct Volume {
        Collider* collider = nullptr;
        std::unique_ptr<ColliderShape> shape;
        btCollisionObject object;
        PhysicsHandle handle;
        Vec3 position;
        Quat rotation;
    };
    void place(Volume& volume, Vec3 position, Quat rotation);

    btCollisionWorld& world_;
    std::vector<std::unique_ptr<Volume>> volumes_;  // by id
};

}  // namespace engine
