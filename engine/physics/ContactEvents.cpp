/*
 * Turns the contacts of a physics step into events by comparing the pairs touching now with those
 * of the step before. scan() fills the Now maps; deliver() looks for keys missing from the other
 * set, calls the handlers, then moves Now into Before. Delivering without a scan would make every
 * trigger pair look ended. Handlers may remove entities, so while delivering_ is set forget() only
 * records ids and the maps being looped over stay intact.
 */
#include "engine/physics/ContactEvents.h"

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {
// Resting contacts hover around zero distance: a pair touches while a point is this close.
constexpr float kTouchDistance = 0.01f;

Vec3 velocityAt(const PhysicsEntity& e, Vec3 point) {
    return e.body ? e.body->pointVelocity(point) : Vec3::zero();
}
}  // namespace

void ContactEvents::scan(btDispatcher& dispatcher) {
    int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& m = *dispatcher.getManifoldByIndexInternal(i);
        int points = m.getNumContacts();
        // A manifold can exist without points while only the bounding boxes overlap.
        if (points == 0) continue;
        const PhysicsHandle* h0 = handleOf(*m.getBody0());
        const PhysicsHandle* h1 = handleOf(*m.getBody1());
        if (!h0 || !h1) continue;
        bool trigger0 = !m.getBody0()->hasContactResponse();
        bool trigger1 = !m.getBody1()->hasContactResponse();
        // Distance is negative when shapes overlap, so the smallest one marks the deepest point.
        int closest = 0;
        for (int p = 1; p < points; ++p)
            if (m.getContactPoint(p).getDistance() < m.getContactPoint(closest).getDistance())
                closest = p;
        const btManifoldPoint& cp = m.getContactPoint(closest);
        if (trigger0 || trigger1) {
            if (cp.getDistance() >= 0.0f) continue;  // a trigger needs real overlap
            PhysicsEntity e0 = h0->entity(cp.m_index0), e1 = h1->entity(cp.m_index1);
            // When both sides are triggers, body 0 takes the trigger's role.
            if (trigger0)
                noteTrigger(e0, e1);
            else
                noteTrigger(e1, e0);
        } else if (cp.getDistance() <= kTouchDistance) {
            noteContact(m, closest);
        }
    }
}

void ContactEvents::noteTrigger(const PhysicsEntity& trigger, const PhysicsEntity& other) {
    if (!trigger.id || !other.id || !trigger.collider) return;
    // A trigger carried by a body does not report that body.
    if (other.body && trigger.collider->attachedRigidbody() == other.body) return;
    // The first entry for a pair wins, so several manifolds between the same two still give one
    // event.
    triggersNow_.try_emplace({trigger.id, other.id}, Touch{trigger, other, {}, {}, {}});
}

void ContactEvents::noteContact(const btPersistentManifold& m, int pointIndex) {
    const btManifoldPoint& cp = m.getContactPoint(pointIndex);
    PhysicsEntity e0 = handleOf(*m.getBody0())->entity(cp.m_index0);
    PhysicsEntity e1 = handleOf(*m.getBody1())->entity(cp.m_index1);
    if (!e0.id || !e1.id || e0.id == e1.id) return;
    Vec3 point = toVec(cp.getPositionWorldOnB());
    Vec3 normal = toVec(cp.m_normalWorldOnB);
    // The lower id becomes a, so the key does not depend on the order of Bullet's bodies. Ids 7
    // and 3 are stored as (3, 7), with the normal negated so that it still points from b towards
    // a.
    if (e0.id > e1.id) {
        std::swap(e0, e1);
        normal = -normal;
    }
    Vec3 relative = velocityAt(e0, point) - velocityAt(e1, point);
    contactsNow_.try_emplace({e0.id, e1.id}, Touch{e0, e1, point, normal, relative});
}

void ContactEvents::deliver() {
    // Handlers may disable objects; their events after that are skipped.
    delivering_ = true;
    removed_.clear();
    for (auto& [key, t] : triggersBefore_) {
        if (triggersNow_.count(key) || gone(t.a) || gone(t.b)) continue;
        t.a.object->sendTriggerExit(*t.b.object);
        // The handler just called may have removed either side, so both are tested again before
        // their objects are used.
        if (!gone(t.a) && !gone(t.b)) t.b.object->sendTriggerExit(*t.a.object);
    }
    for (auto& [key, t] : triggersNow_) {
        if (triggersBefore_.count(key) || gone(t.a) || gone(t.b)) continue;
        t.a.object->sendTriggerEnter(*t.b.object);
        if (!gone(t.a) && !gone(t.b)) t.b.object->sendTriggerEnter(*t.a.object);
    }
    // Contacts have no exit event: a pair that parts just drops out of the set and can enter again
    // later.
    for (auto& [key, t] : contactsNow_) {
        if (contactsBefore_.count(key) || gone(t.a) || gone(t.b)) continue;
        t.a.object->sendCollisionEnter(
            Collision{t.b.object, t.point, t.normalOnB, t.relativeVelocity});
        if (!gone(t.a) && !gone(t.b))
            t.b.object->sendCollisionEnter(
                Collision{t.a.object, t.point, -t.normalOnB, -t.relativeVelocity});
    }
    // This must come before the loop over removed_, or forget() would only record the ids again
    // instead of erasing their pairs.
    delivering_ = false;
    triggersBefore_.swap(triggersNow_);
    triggersNow_.clear();
    contactsBefore_.swap(contactsNow_);
    contactsNow_.clear();
    for (uint32_t id : removed_) forget(id);
    removed_.clear();
}

void ContactEvents::forget(uint32_t id) {
    if (delivering_) {
        removed_.insert(id);
        return;
    }
    auto involves = [id](const auto& entry) {
        return entry.first.first == id || entry.first.second == id;
    };
    // The Before sets are purged too, so an entity that comes back under the same id counts as
    // newly touching.
    std::erase_if(triggersNow_, involves);
    std::erase_if(triggersBefore_, involves);
    std::erase_if(contactsNow_, involves);
    std::erase_if(contactsBefore_, involves);
}

// Empties the maps at once, unlike forget(), so it must not be called from an event handler while
// deliver() is looping over them.
void ContactEvents::clear() {
    triggersNow_.clear();
    triggersBefore_.clear();
    contactsNow_.clear();
    contactsBefore_.clear();
    removed_.clear();
}

}  // namespace engine
