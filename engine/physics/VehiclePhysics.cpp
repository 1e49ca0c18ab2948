#include "engine/physics/VehiclePhysics.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsHandle.h"
#include "engine/physics/RigidBodyImpl.h"
#include "engine/physics/SolidRayCallback.h"
#include "engine/physics/TyreModel.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

namespace {

constexpr float kBumpStopFactor = 10.0f;   // bump stop stiffness, times the spring rate
constexpr float kMinWheelInertia = 0.05f;  // kg·m²

// A torque or angle that is not a number would poison the whole body; it counts as none.
float finiteOrZero(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

// Share of mass per wheel with the least spread that balances the body about its centre of
// mass: the minimum-norm solution of sum(w) = m, sum(w x) = 0, sum(w z) = 0.
std::vector<float> balancedShares(const std::vector<btVector3>& at, float mass) {
    size_t n = at.size();
    std::vector<float> share(n, n ? mass / n : 0.0f);
    if (n < 2) return share;
    // Normal equations A·Aᵀ·λ = b of the rows (1, x, z); fall back to fewer rows when the
    // wheels stand in a line.
    double sx = 0, sz = 0, sxx = 0, sxz = 0, szz = 0;
    for (const btVector3& p : at) {
        sx += p.x();
        sz += p.z();
        sxx += p.x() * p.x();
        sxz += p.x() * p.z();
        szz += p.z() * p.z();
    }
    double m[3][3] = {{double(n), sx, sz}, {sx, sxx, sxz}, {sz, sxz, szz}};
    double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                 m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                 m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    std::array<double, 3> lambda{0, 0, 0};
    if (std::fabs(det) > 1e-9) {
        // λ = M⁻¹ (mass, 0, 0): the first column of the inverse, times the mass.
        lambda[0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) / det * mass;
        lambda[1] = -(m[1][0] * m[2][2] - m[1][2] * m[2][0]) / det * mass;
        lambda[2] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) / det * mass;
    } else {
        // Wheels in a line along z (or x): balance along that line only.
        bool alongZ = szz - sz * sz / n >= sxx - sx * sx / n;
        double s1 = alongZ ? sz : sx, s2 = alongZ ? szz : sxx;
        double d2 = n * s2 - s1 * s1;
        if (std::fabs(d2) < 1e-9) return share;
        lambda[0] = s2 / d2 * mass;
        (alongZ ? lambda[2] : lambda[1]) = -s1 / d2 * mass;
    }
    double total = 0;
    for (size_t i = 0; i < n; ++i) {
        double w = lambda[0] + lambda[1] * at[i].x() + lambda[2] * at[i].z();
        share[i] = static_cast<float>(std::max(0.0, w));
        total += share[i];
    }
    if (total <= 0) return std::vector<float>(n, mass / n);
    for (float& s : share) s = static_cast<float>(s * mass / total);
    return share;
}

}  // namespace

void VehiclePhysics::add(WheelCollider& wheel) {
    wheel.body_ = &body_;
    wheels_.push_back(&wheel);
    mounts_.resize(wheels_.size());
}

void VehiclePhysics::remove(WheelCollider& wheel) {
    auto it = std::find(wheels_.begin(), wheels_.end(), &wheel);
    if (it == wheels_.end()) return;
    mounts_.erase(mounts_.begin() + (it - wheels_.begin()));
    wheels_.erase(it);
    wheel.body_ = nullptr;
    wheel.grounded_ = false;
}

void VehiclePhysics::refreshMounts() {
    const Transform& t = body_.transform();
    Quat bodyRot = t.rotation();
    Quat toBody = bodyRot.inverse();
    btVector3 com = toBt(t.position()) + quatRotate(toBt(bodyRot), body_.impl_->comOffset);
    for (size_t i = 0; i < wheels_.size(); ++i) {
        const Transform& w = wheels_[i]->transform();
        mounts_[i].offset = quatRotate(toBt(toBody), toBt(w.position()) - com);
        mounts_[i].rotation = toBt(toBody * w.rotation());
    }
}

void VehiclePhysics::computeSprungMasses() {
    std::vector<btVector3> at;
    for (const Mount& m : mounts_) at.push_back(m.offset);
    float mass = body_.isKinematic ? 0.0f : body_.mass;
    std::vector<float> shares = balancedShares(at, mass);
    for (size_t i = 0; i < wheels_.size(); ++i) wheels_[i]->sprungMass_ = shares[i];
}

void VehiclePhysics::step(btCollisionWorld& world, float h) {
    btRigidBody& rigid = body_.impl_->rigid();
    std::vector<WheelForce> forces;
    forces.reserve(wheels_.size());
    for (size_t i = 0; i < wheels_.size(); ++i)
        forces.push_back(simulate(*wheels_[i], mounts_[i], world, h));
    // Every wheel saw the same body state; only now do their forces act.
    const btVector3& com = rigid.getCenterOfMassPosition();
    for (const WheelForce& f : forces) {
        if (f.force.isZero()) continue;
        rigid.applyForce(f.force, f.point - com);
        if (f.ground)
            f.ground->applyForce(-f.force, f.groundPoint - f.ground->getCenterOfMassPosition());
    }
}

VehiclePhysics::WheelForce VehiclePhysics::simulate(WheelCollider& wheel, const Mount& mount,
                                                    btCollisionWorld& world, float h) {
    btRigidBody& rigid = body_.impl_->rigid();
    const btTransform& pose = rigid.getWorldTransform();
    const btQuaternion bodyRot = pose.getRotation();
    const btVector3 up = quatRotate(bodyRot, btVector3(0, 1, 0));
    const btVector3 top = pose * mount.offset;
    const float travel = std::max(0.0f, wheel.suspensionDistance);
    const float radius = std::max(0.01f, wheel.radius);
    const float reach = travel + radius;

    SolidRayCallback ray(top, top - up * reach, &rigid);
    world.rayTest(ray.m_rayFromWorld, ray.m_rayToWorld, ray);

    TyreInput tyre;
    tyre.motorTorque = finiteOrZero(wheel.motorTorque);
    tyre.brakeTorque = wheel.brakeTorque;  // the tyre model bounds it
    tyre.radius = radius;
    tyre.inertia = std::max(kMinWheelInertia, 0.5f * wheel.mass * radius * radius);
    tyre.damping = wheel.wheelDampingRate;
    tyre.carriedMass = std::max(wheel.sprungMass_, 1.0f);
    tyre.h = h;
    tyre.forward = &wheel.forwardFriction;
    tyre.sideways = &wheel.sidewaysFriction;

    WheelForce out;
    if (!ray.hasHit()) {
        wheel.grounded_ = false;
        wheel.compression_ = wheel.squeeze_ = 0.0f;
        wheel.hit_ = WheelHit{};
        TyreResult spin = solveTyre(tyre, wheel.angularVelocity_);
        wheel.angularVelocity_ = spin.angularVelocity;
        wheel.spinAngle_ = repeat(wheel.spinAngle_ + spin.angularVelocity * h * kRadToDeg, 360.0f);
        return out;
    }

    // Suspension: compression counted from full extension; damping acts on its change.
    const float squeeze = reach * (1.0f - ray.m_closestHitFraction);
    const float rate = (squeeze - (wheel.grounded_ ? wheel.squeeze_ : 0.0f)) / h;
    const SuspensionSpring& spring = wheel.suspensionSpring;
    float load = spring.spring * std::min(squeeze, travel) +
                 kBumpStopFactor * spring.spring * std::max(0.0f, squeeze - travel) +
                 spring.damper * rate;
    load = std::max(0.0f, load);
    wheel.grounded_ = true;
    wheel.squeeze_ = squeeze;
    wheel.compression_ = std::min(squeeze, travel);

    // Contact frame on the ground.
    btVector3 normal = ray.m_hitNormalWorld.safeNormalize();
    const btQuaternion steer(btVector3(0, 1, 0), finiteOrZero(wheel.steerAngle) * kDegToRad);
    btVector3 heading = quatRotate(bodyRot * mount.rotation * steer, btVector3(0, 0, 1));
    btVector3 forward = heading - normal * heading.dot(normal);
    if (forward.fuzzyZero()) forward = quatRotate(bodyRot, btVector3(0, 0, 1));
    forward.safeNormalize();
    btVector3 side = normal.cross(forward);

    const btVector3 contact = ray.m_hitPointWorld;
    btVector3 velocity = rigid.getVelocityInLocalPoint(contact - rigid.getCenterOfMassPosition());
    const PhysicsHandle* handle = handleOf(*ray.m_collisionObject);
    btRigidBody* ground = nullptr;
    if (handle && handle->body && ray.m_collisionObject != &rigid) {
        ground = handle->body->impl_->body.get();
        velocity -= ground->getVelocityInLocalPoint(contact - ground->getCenterOfMassPosition());
        if (ground->getInvMass() <= 0.0f) ground = nullptr;  // kinematic: pushes, is not pushed
    }

    tyre.load = load;
    tyre.groundSpeed = velocity.dot(forward);
    tyre.sideSpeed = velocity.dot(side);
    TyreResult result = solveTyre(tyre, wheel.angularVelocity_);
    wheel.angularVelocity_ = result.angularVelocity;
    wheel.spinAngle_ = repeat(wheel.spinAngle_ + result.angularVelocity * h * kRadToDeg, 360.0f);

    WheelHit& hit = wheel.hit_;
    hit.point = toVec(contact);
    hit.normal = toVec(normal);
    hit.forwardDir = toVec(forward);
    hit.sidewaysDir = toVec(side);
    hit.force = load;
    hit.forwardSlip = result.forwardSlip;
    hit.sidewaysSlip = result.sidewaysSlip;
    hit.collider = nullptr;
    if (handle) {
        // As a ray cast names it: the object of the collider under the tyre.
        Collider* under = handle->childCollider(ray.childIndex);
        hit.collider = under ? &under->gameObject() : handle->entity(ray.childIndex).object;
    }

    // Forces act at the wheel's application height above its lowest point.
    const btVector3 centre = top - up * (travel - wheel.compression_);
    const btVector3 lowest = centre - up * radius;
    out.point = lowest + up * wheel.forceAppPointDistance;
    // The ground pushes back along its normal; the tyre forces lie in its plane.
    out.force = normal * load + forward * result.forwardForce + side * result.sideForce;
    out.ground = ground;
    out.groundPoint = contact;
    return out;
}

}  // namespace engine
