#pragma once

// Ray query that sees only solid shapes: triggers and, optionally, one object or everything the
// simulation moves are skipped.

#include <btBulletCollisionCommon.h>

namespace engine {

class SolidRayCallback : public btCollisionWorld::ClosestRayResultCallback {
  public:
    enum class Sees { Everything, WhatStaysStill };

    SolidRayCallback(const btVector3& from, const btVector3& to,
                     const btCollisionObject* ignored = nullptr, Sees sees = Sees::Everything)
        : ClosestRayResultCallback(from, to), ignored_(ignored), sees_(sees) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == ignored_ || !object->hasContactResponse()) return false;
        if (sees_ == Sees::WhatStaysStill && !object->isStaticOrKinematicObject()) return false;
        return ClosestRayResultCallback::needsCollision(proxy);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result,
                             bool normalInWorldSpace) override {
        // For a compound, Bullet passes the child's index as the triangle index.
        childIndex = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    int childIndex = -1;

  private:
    const btCollisionObject* ignored_;
    Sees sees_;
};

}  // namespace engine
