#pragma once

// A Bullet shape built from a collider, with the data Bullet reads from it. Internal.

#include <btBulletCollisionCommon.h>

#include <memory>
#include <vector>

namespace engine {

struct ColliderShape {
    std::unique_ptr<btCollisionShape> shape;
    // Pose of the shape in the collider object's frame (scale already applied).
    btTransform offset = btTransform::getIdentity();
    // Backing store of mesh and heightfield shapes: Bullet keeps pointers into these.
    std::vector<btScalar> vertices;
    std::vector<int> indices;
    std::vector<float> heights;
    std::unique_ptr<btTriangleIndexVertexArray> mesh;
};

}  // namespace engine
