#pragma once

// Trigger and collision events from Bullet's contact manifolds. Internal.

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsHandle.h"

namespace engine {

// After each internal step, scan() notes which pairs touch; deliver() then reports the pairs
// that began or stopped touching since the last step, each pair once, ordered by the ids of
// the two sides (trigger first for trigger events).
class ContactEvents {
  public:
    void scan(btDispatcher& dispatcher);
    void deliver();
    // An entity left the simulation: its pairs end without events.
    void forget(uint32_t id);
    void clear();

  private:
    using PairKey = std::pair<uint32_t, uint32_t>;
    struct Touch {
        PhysicsEntity a, b;
        Vec3 point;
        Vec3 normalOnB;         // from b towards a
        Vec3 relativeVelocity;  // of a relative to b
    };
    void noteTrigger(const PhysicsEntity& trigger, const PhysicsEntity& other);
    void noteContact(const btPersistentManifold& manifold, int pointIndex);
    bool gone(const PhysicsEntity& e) const { return removed_.count(e.id) != 0; }

    std::map<PairKey, Touch> triggersNow_, triggersBefore_;
    std::map<PairKey, Touch> contactsNow_, contactsBefore_;
    std::set<uint32_t> removed_;  // entities forgotten while events are being delivered
    bool delivering_ = false;
};

}  // namespace engine
