#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsState.h"
#include "engine/physics/RigidBodyImpl.h"

// Turning a RigidBody and its colliders into a Bullet body.

namespace engine {

namespace {
constexpr float kMinMass = 1e-3f;  // kg
}

void PhysicsState::buildBody(RigidBody& body) {
    RigidBody::Impl& d = *body.impl_;
    if (d.inWorld) dynamics.removeRigidBody(d.body.get());
    d.inWorld = false;
    buildBodyShape(body);
    setBodyKind(body);
    placeBodyAtObject(d, body.transform().position(), body.transform().rotation());
    btRigidBody& b = d.rigid();
    dynamics.addRigidBody(&b, kBodyGroup, body.isKinematic ? kKinematicMask : kDynamicMask);
    b.setGravity(body.useGravity ? gravity : btVector3(0, 0, 0));
    d.inWorld = true;
    d.dirty = false;
    d.builtMass = body.mass;
    d.builtKinematic = body.isKinematic;
    if (d.vehicle) unbalanced_.push_back(d.vehicle);
}

void PhysicsState::buildBodyShape(RigidBody& body) {
    RigidBody::Impl& d = *body.impl_;
    const Transform& t = body.transform();
    const Vec3 objectPosition = t.position();
    const Quat toBody = t.rotation().inverse();
    const Vec3 scale = t.lossyScale();

    // Every collider's shape in the body object's frame.
    std::vector<std::unique_ptr<ColliderShape>> shapes;
    std::vector<btTransform> poses;
    std::vector<Collider*> children;
    btVector3 low(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT), high = -low;
    for (Collider* c : d.colliders) {
        auto shape = c->makeShape(c->transform().lossyScale(), true);
        if (!shape) continue;
        const Transform& ct = c->transform();
        btTransform pose =
            toBt(toBody * (ct.position() - objectPosition), toBody * ct.rotation()) * shape->offset;
        btVector3 mn, mx;
        shape->shape->getAabb(pose, mn, mx);
        low.setMin(mn);
        high.setMax(mx);
        poses.push_back(pose);
        shapes.push_back(std::move(shape));
        children.push_back(c);
    }
    // Unless the game set one, the mass centres on the colliders' bounds.
    if (!d.customCom) {
        btVector3 middle = children.empty() ? btVector3(0, 0, 0) : (low + high) * 0.5f;
        auto unscale = [](float v, float s) { return s != 0.0f ? v / s : 0.0f; };
        body.centerOfMass_ = {unscale(middle.x(), scale.x), unscale(middle.y(), scale.y),
                              unscale(middle.z(), scale.z)};
    }
    d.comOffset = btVector3(body.centerOfMass_.x * scale.x, body.centerOfMass_.y * scale.y,
                            body.centerOfMass_.z * scale.z);

    // Bullet bodies turn about their origin: the shapes sit around the centre of mass.
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(shapes.size()));
    for (size_t i = 0; i < shapes.size(); ++i) {
        btTransform pose = poses[i];
        pose.setOrigin(pose.getOrigin() - d.comOffset);
        compound->addChildShape(pose, shapes[i]->shape.get());
    }
    d.body->setCollisionShape(compound.get());
    d.compound = std::move(compound);
    d.shapes = std::move(shapes);
    d.children = std::move(children);
    if (!d.children.empty()) applyMaterial(*d.body, *d.children.front());
}

void PhysicsState::setBodyKind(RigidBody& body) {
    RigidBody::Impl& d = *body.impl_;
    btRigidBody& b = d.rigid();
    const bool kinematic = body.isKinematic;
    const float mass = kinematic ? 0.0f : std::max(body.mass, kMinMass);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (d.compound->getNumChildShapes() > 0)
            d.compound->calculateLocalInertia(mass, inertia);
        else
            inertia = btVector3(1, 1, 1) * (mass / 6.0f);  // a 1 m cube
    }
    b.setMassProps(mass, inertia);
    int flags = b.getCollisionFlags() &
                ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    b.setCollisionFlags(flags);
    b.updateInertiaTensor();
    b.setFlags(b.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    keepAwakeIfCar(d);
    b.setDamping(0.0f, 0.0f);  // drag is applied per step by us, in its own units
    if (kinematic) {
        b.setLinearVelocity(btVector3(0, 0, 0));
        b.setAngularVelocity(btVector3(0, 0, 0));
    }
}

// A body on wheels never sleeps: a sleeping body ignores the torques its wheels get. Loose
// props (cones, crates) may sleep once they rest, and wake when touched or pushed by the game.
void PhysicsState::keepAwakeIfCar(RigidBody::Impl& d) {
    btRigidBody& b = d.rigid();
    if (d.vehicle) {
        b.forceActivationState(DISABLE_DEACTIVATION);
    } else if (b.getActivationState() == DISABLE_DEACTIVATION) {
        b.forceActivationState(ACTIVE_TAG);
    }
}

void PhysicsState::placeBodyAtObject(RigidBody::Impl& d, Vec3 position, Quat rotation) {
    btTransform pose = d.poseFor(position, rotation);
    d.body->setWorldTransform(pose);
    d.body->setInterpolationWorldTransform(pose);
    d.body->activate(true);
    d.kinematicFrom = d.kinematicTo = pose;
    d.syncedPosition = position;
    d.syncedRotation = rotation;
}

}  // namespace engine
