#pragma once

// Ray query that sees only solid shapes: triggers and, optionally, one object are skipped.

#include <btBulletCollisionCommon.h>

namespace engine {

class SolidRayCallback : public btCollisionWorld::ClosestRayResultCallback {
  public:
    SolidRayCallback(const btVector3& from, const btVector3& to,
                     const btCollisionObject* ignored = nullptr)
        : ClosestRayResultCallback(from, to), ignored_(ignored) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (object == ignored_ || !object->hasContactResponse()) return false;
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
};

}  // namespace engine
