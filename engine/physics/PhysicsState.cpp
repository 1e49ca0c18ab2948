/*
 * Keeps the Bullet world in line with the engine's bodies, colliders and wheels. Adding a part
 * only queues it and changing a body only marks it dirty; flush later turns both into shapes,
 * bodies and vehicles. step flushes first, then runs four to eight substeps of forces, vehicles
 * and Bullet, scanning for events after each one. At the end it writes the poses back to the
 * objects and only then delivers the events.
 */
#include "engine/physics/PhysicsState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBodyImpl.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

// Internal steps are short enough that the fastest body moves at most this far in one, so
// it cannot pass through thin walls or ground.
constexpr float kMaxTravelPerSubstep = 0.5f;  // m
// Applies even when everything rests: a step of 0.02 s is cut into pieces of at most 5 ms.
constexpr int kMinSubsteps = 4;
constexpr int kMaxSubsteps = 8;

// Drops every entry equal to value and keeps the order of the rest, which the id-sorted lists rely
// on. A missing value changes nothing.
template <class T>
void eraseValue(std::vector<T>& v, const T& value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

}  // namespace

PhysicsState::PhysicsState(World& w, PhysicsWorld& o) : world(w), owner(o) {
    dynamics.setGravity(gravity);
    // Only moving objects get their bounds refreshed each step; scenery is marked asleep and
    // triggers refresh theirs when they move.
    dynamics.setForceUpdateAllAabbs(false);
}

// Clears the components' back pointers while the world still exists; a RigidBody destroyed later
// would otherwise call removeBody through a dangling pointer.
PhysicsState::~PhysicsState() {
    dropAll();
}

// Registration ---------------------------------------------------------------------------

void PhysicsState::addBody(RigidBody& body) {
    RigidBody::Impl& d = *body.impl_;
    if (d.physics) return;
    d.physics = &owner;
    // Bodies and colliders draw from the same counter, so no body shares an id with a collider. A
    // body that is removed and added again gets a new id.
    d.id = nextId_++;
    d.handle.bodyId = d.id;
    d.dirty = true;
    bodies_.push_back(&body);
    // Colliders at or below this object may already be placed as static scenery, so they are
    // queued again for the next flush to attach them here.
    claimSubtree(body);
}

void PhysicsState::removeBody(RigidBody& body) {
    RigidBody::Impl& d = *body.impl_;
    if (!d.physics) return;
    if (d.inWorld) dynamics.removeRigidBody(d.body.get());
    d.inWorld = false;
    d.physics = nullptr;
    events.forget(d.id);
    eraseValue(bodies_, &body);
    if (VehiclePhysics* vehicle = d.vehicle) {
        // Works on a copy, because unmounting changes the vehicle's own list and deletes the
        // vehicle once that list is empty.
        for (WheelCollider* wheel : std::vector<WheelCollider*>(vehicle->wheels())) {
            unmountWheel(*wheel);
            unmounted_.push_back(wheel);
        }
    }
    // Also a copy, since unplaceCollider erases from d.colliders. With d.physics already null, the
    // next flush makes these colliders static scenery unless another registered body carries them.
    for (Collider* c : std::vector<Collider*>(d.colliders)) {
        unplaceCollider(*c);
        unplaced_.push_back(c);
    }
    d.dirty = true;
}

void PhysicsState::claimSubtree(RigidBody& body) {
    std::vector<GameObject*> stack{&body.gameObject()};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (Collider* c : o->getComponents<Collider>()) {
            // An unregistered collider is left alone; addCollider will queue it when its turn
            // comes.
            if (!c->physics_) continue;
            unplaceCollider(*c);
            unplaced_.push_back(c);
        }
        for (WheelCollider* w : o->getComponents<WheelCollider>()) {
            if (!w->physics_) continue;
            unmountWheel(*w);
            unmounted_.push_back(w);
        }
        for (GameObject* child : o->children()) stack.push_back(child);
    }
}

void PhysicsState::addCollider(Collider& collider) {
    if (collider.physics_) return;
    collider.physics_ = &owner;
    collider.id_ = nextId_++;
    colliders_.push_back(&collider);
    unplaced_.push_back(&collider);
}

void PhysicsState::removeCollider(Collider& collider) {
    if (!collider.physics_) return;
    unplaceCollider(collider);
    // The queue holds raw pointers, so every copy of this one must go before the collider can be
    // destroyed.
    eraseValue(unplaced_, &collider);
    eraseValue(colliders_, &collider);
    events.forget(collider.id_);
    collider.physics_ = nullptr;
}

void PhysicsState::addWheel(WheelCollider& wheel) {
    if (wheel.physics_) return;
    wheel.physics_ = &owner;
    wheels_.push_back(&wheel);
    unmounted_.push_back(&wheel);
}

void PhysicsState::removeWheel(WheelCollider& wheel) {
    if (!wheel.physics_) return;
    unmountWheel(wheel);
    eraseValue(unmounted_, &wheel);
    eraseValue(wheels_, &wheel);
    wheel.physics_ = nullptr;
}

void PhysicsState::markDirty(RigidBody& body) {
    body.impl_->dirty = true;
}

void PhysicsState::dropAll() {
    // Resets the links in bulk instead of calling the remove methods one by one. With their
    // physics pointers null, the components' later removal calls return early. nextId_ is not
    // reset, so old ids are not handed out again.
    for (RigidBody* body : bodies_) {
        RigidBody::Impl& d = *body->impl_;
        if (d.inWorld) dynamics.removeRigidBody(d.body.get());
        d.inWorld = false;
        d.physics = nullptr;
        d.vehicle = nullptr;
        d.colliders.clear();
        d.children.clear();
        d.dirty = true;
    }
    for (Collider* c : colliders_) {
        c->physics_ = nullptr;
        c->placement_ = Collider::Placement::None;
        c->placedOn_ = nullptr;
    }
    for (WheelCollider* w : wheels_) {
        w->physics_ = nullptr;
        w->body_ = nullptr;
        w->grounded_ = false;
    }
    statics.clear();
    triggers.clear();
    events.clear();
    bodies_.clear();
    colliders_.clear();
    unplaced_.clear();
    wheels_.clear();
    unmounted_.clear();
    unbalanced_.clear();
    vehicles_.clear();
}

// Building --------------------------------------------------------------------------------

bool PhysicsState::byId(const Collider* a, const Collider* b) {
    return a->id_ < b->id_;
}

// The order matters: placing a collider marks its body dirty, so bodies are built after that, and
// mounting wheels queues vehicles for the rebalance that follows.
void PhysicsState::flush() {
    // mass and isKinematic can be written without a call to this class, so a change is found by
    // comparing them with the values of the last build.
    for (RigidBody* body : bodies_) {
        const RigidBody::Impl& d = *body->impl_;
        if (body->mass != d.builtMass || body->isKinematic != d.builtKinematic) markDirty(*body);
    }
    std::vector<Collider*> pending;
    // Swapping empties the queue before the loop, so anything queued meanwhile waits for the next
    // flush and cannot disturb the iteration.
    pending.swap(unplaced_);
    std::sort(pending.begin(), pending.end(), byId);
    // A collider can be queued twice, for instance when it is added and then claimed by a new
    // body. The placement test lets only the first entry through.
    for (Collider* c : pending)
        if (c->physics_ && c->placement_ == Collider::Placement::None) placeCollider(*c);
    statics.rebuild();
    for (RigidBody* body : bodies_)
        if (body->impl_->dirty) buildBody(*body);
    std::vector<WheelCollider*> wheels;
    wheels.swap(unmounted_);
    for (WheelCollider* w : wheels)
        if (w->physics_ && !w->body_) mountWheel(*w);
    for (VehiclePhysics* v : unbalanced_) rebalance(*v);
    unbalanced_.clear();
    // Bodies built above already sit at their objects, so this moves only those whose objects
    // moved without a rebuild.
    followMovedBodies();
}

void PhysicsState::placeCollider(Collider& c) {
    // Tested before the body, so a trigger below a rigid body never joins its compound.
    if (c.isTrigger) {
        triggers.add(c);
        c.placement_ = Collider::Placement::Trigger;
        return;
    }
    RigidBody* body = c.attachedRigidbody();
    // A body that is not registered counts as no body, and the collider falls through to static
    // scenery.
    if (body && body->impl_->physics) {
        auto& list = body->impl_->colliders;
        // Sorted by id, so the order of the compound's children does not depend on when each was
        // placed. The first child also supplies the body's material.
        list.insert(std::lower_bound(list.begin(), list.end(), &c, byId), &c);
        c.placement_ = Collider::Placement::Body;
        c.placedOn_ = body;
        markDirty(*body);
        return;
    }
    statics.add(c);
    c.placement_ = Collider::Placement::Static;
}

void PhysicsState::unplaceCollider(Collider& c) {
    switch (c.placement_) {
        case Collider::Placement::Trigger:
            triggers.remove(c);
            break;
        case Collider::Placement::Static:
            statics.remove(c);
            break;
        case Collider::Placement::Body: {
            RigidBody::Impl& d = *c.placedOn_->impl_;
            eraseValue(d.colliders, &c);
            // The built compound keeps its child shapes until the next build, so the slot is
            // nulled and not erased; the child indices from Bullet still match the list.
            std::replace(d.children.begin(), d.children.end(), &c, static_cast<Collider*>(nullptr));
            markDirty(*c.placedOn_);
            break;
        }
        case Collider::Placement::None:
            break;
    }
    c.placement_ = Collider::Placement::None;
    c.placedOn_ = nullptr;
}

void PhysicsState::mountWheel(WheelCollider& wheel) {
    RigidBody* body = wheel.gameObject().getComponentInParent<RigidBody>();
    // The wheel has left the queue by now, so the error is not repeated at each flush. A body
    // added above it later queues it again through claimSubtree.
    if (!body || !body->impl_->physics) {
        world.log().error("WheelCollider on '" + wheel.gameObject().name() +
                          "' has no rigid body to carry it");
        return;
    }
    RigidBody::Impl& d = *body->impl_;
    if (!d.vehicle) {
        vehicles_.push_back(std::make_unique<VehiclePhysics>(*body));
        d.vehicle = vehicles_.back().get();
        // Runs after d.vehicle is set, because that pointer decides whether the body may sleep.
        keepAwakeIfCar(d);
    }
    d.vehicle->add(wheel);
    unbalanced_.push_back(d.vehicle);
}

void PhysicsState::unmountWheel(WheelCollider& wheel) {
    if (!wheel.body_) return;
    RigidBody::Impl& d = *wheel.body_->impl_;
    VehiclePhysics* vehicle = d.vehicle;
    if (!vehicle) return;
    vehicle->remove(wheel);
    if (!vehicle->wheels().empty()) {
        unbalanced_.push_back(vehicle);
        return;
    }
    // The raw pointers to the vehicle are cleared before vehicles_ deletes it. d.vehicle must also
    // be null before keepAwakeIfCar, or the body would stay barred from sleeping.
    eraseValue(unbalanced_, vehicle);
    d.vehicle = nullptr;
    keepAwakeIfCar(d);
    std::erase_if(vehicles_, [vehicle](const auto& v) { return v.get() == vehicle; });
}

void PhysicsState::rebalance(VehiclePhysics& vehicle) {
    vehicle.refreshMounts();
    vehicle.computeSprungMasses();
}

// Stepping --------------------------------------------------------------------------------

int PhysicsState::substepsFor(float dt) const {
    float fastest = 0.0f;
    for (const RigidBody* body : bodies_) {
        const RigidBody::Impl& d = *body->impl_;
        if (d.inWorld && !body->isKinematic)
            fastest = std::max(fastest, d.body->getLinearVelocity().length());
    }
    // At 140 m/s and dt 0.02 the body travels 2.8 m, and 2.8 / 0.5 = 5.6 rounds up to 6 substeps.
    // At 50 m/s the result is 2, raised to 4.
    int n = static_cast<int>(std::ceil(fastest * dt / kMaxTravelPerSubstep));
    return std::clamp(n, kMinSubsteps, kMaxSubsteps);
}

void PhysicsState::prepareBodies() {
    for (RigidBody* body : bodies_) {
        RigidBody::Impl& d = *body->impl_;
        if (!d.inWorld) continue;
        btRigidBody& b = d.rigid();
        // Set again every step, so a change to useGravity or to the world's gravity needs no
        // rebuild.
        b.setGravity(body->useGravity ? gravity : btVector3(0, 0, 0));
        if (!body->isKinematic) continue;
        // A kinematic body sweeps to its object's pose over the step, unless it teleported.
        const Vec3 p = body->transform().position();
        const Quat q = body->transform().rotation();
        // A teleported body is put at its target first, which makes both ends of the sweep equal;
        // otherwise it would sweep through everything in between.
        if (d.jumped) placeBodyAtObject(d, p, q);
        d.kinematicFrom = b.getWorldTransform();
        d.kinematicTo = d.poseFor(p, q);
        d.jumped = false;
    }
}

void PhysicsState::followMovedBodies() {
    for (RigidBody* body : bodies_) {
        RigidBody::Impl& d = *body->impl_;
        if (!d.inWorld || body->isKinematic) continue;
        const Vec3 p = body->transform().position();
        const Quat q = body->transform().rotation();
        if (p == d.syncedPosition && q == d.syncedRotation) continue;
        // The game moved the object: the body goes with it, keeping its velocity.
        placeBodyAtObject(d, p, q);
        // The world is set not to refresh all bounds, and a ray may be cast before the next step,
        // so the box is updated here.
        dynamics.updateSingleAabb(d.body.get());
        d.jumped = false;
    }
}

void PhysicsState::applyBodyForces(float h, int substep, int substeps) {
    for (RigidBody* body : bodies_) {
        RigidBody::Impl& d = *body->impl_;
        if (!d.inWorld) continue;
        btRigidBody& b = d.rigid();
        if (body->isKinematic) {
            // With four substeps f runs 0.25, 0.5, 0.75, 1, so the last one ends on the object's
            // pose.
            float f = static_cast<float>(substep + 1) / substeps;
            btTransform pose;
            pose.setOrigin(d.kinematicFrom.getOrigin().lerp(d.kinematicTo.getOrigin(), f));
            pose.setRotation(d.kinematicFrom.getRotation().slerp(d.kinematicTo.getRotation(), f));
            b.setWorldTransform(pose);
            continue;
        }
        // Dividing slows the body without ever reversing it, however large the drag. With drag 2
        // and h 0.005, 10 m/s becomes 10 / 1.01, about 9.9 m/s.
        if (body->drag > 0.0f) b.setLinearVelocity(b.getLinearVelocity() / (1.0f + h * body->drag));
        if (body->angularDrag > 0.0f)
            b.setAngularVelocity(b.getAngularVelocity() / (1.0f + h * body->angularDrag));
        // Bullet clears applied forces after each stepSimulation, so the sums are applied again in
        // every substep and act over the whole step.
        b.applyCentralForce(d.force);
        b.applyTorque(d.torque);
    }
}

void PhysicsState::writeBackBodies() {
    for (RigidBody* body : bodies_) {
        RigidBody::Impl& d = *body->impl_;
        // Cleared before the skip below, so forces given to kinematic or unbuilt bodies do not
        // pile up until they turn dynamic.
        d.force.setZero();
        d.torque.setZero();
        if (!d.inWorld || body->isKinematic) continue;
        const btTransform& pose = d.body->getWorldTransform();
        btQuaternion q = pose.getRotation();
        Transform& t = body->transform();
        t.setRotation(toQuat(q));
        // Bullet's origin is the centre of mass, so the rotated offset is taken off to get the
        // object's position. Unrotated, an origin at y = 2 with an offset of 0.5 gives y = 1.5.
        t.setPosition(toVec(pose.getOrigin() - quatRotate(q, d.comOffset)));
        // Read back from the transform and not taken from Bullet, so rounding in the setters does
        // not look like a move by the game in followMovedBodies.
        d.syncedPosition = t.position();
        d.syncedRotation = t.rotation();
    }
}

void PhysicsState::step(float dt) {
    flush();
    triggers.follow();
    prepareBodies();
    for (auto& v : vehicles_) v->refreshMounts();
    const int n = substepsFor(dt);
    const float h = dt / n;
    for (int i = 0; i < n; ++i) {
        applyBodyForces(h, i, n);
        for (auto& v : vehicles_) v->step(dynamics, h);
        // Zero maximum substeps makes Bullet advance by exactly h, without its own time
        // accumulator or interpolation.
        dynamics.stepSimulation(h, 0, h);
        // Scanning in each substep catches a contact that begins and ends within one step.
        events.scan(dispatcher);
    }
    writeBackBodies();
    // Delivered last, so handlers find the objects at their new poses and run outside the loops
    // above.
    events.deliver();
}

}  // namespace engine
