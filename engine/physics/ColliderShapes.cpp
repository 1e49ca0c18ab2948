// The Bullet shapes of the collider kinds.

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/HeightfieldCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

// Bullet's default collision margin; thin shapes get a smaller one so they keep their size.
constexpr float kDefaultMargin = 0.04f;

// A mirroring (negative) scale would give negative extents, so sizes use magnitudes, while centres
// are scaled with the sign kept.
Vec3 absolute(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
Vec3 scaled(Vec3 v, Vec3 s) {
    return {v.x * s.x, v.y * s.y, v.z * s.z};
}
float largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}

// Takes ownership of the shape and leaves its rotation at identity; position must already be
// scaled.
std::unique_ptr<ColliderShape> shapeAt(std::unique_ptr<btCollisionShape> shape, Vec3 position) {
    auto result = std::make_unique<ColliderShape>();
    result->shape = std::move(shape);
    result->offset.setOrigin(toBt(position));
    return result;
}

std::unique_ptr<ColliderShape> refuse(const Collider& c, const std::string& why) {
    c.log().error("Collider on '" + c.gameObject().name() + "' ignored: " + why);
    return nullptr;
}

}  // namespace

std::unique_ptr<ColliderShape> BoxCollider::makeShape(Vec3 scale, bool) const {
    // Bullet takes half extents: size (2, 1, 4) at scale (1, 2, 1) gives (1, 1, 2).
    Vec3 half = scaled(absolute(size), absolute(scale)) * 0.5f;
    float thinnest = std::min({half.x, half.y, half.z});
    if (!(thinnest > 0.0f)) return refuse(*this, "box size must be positive");
    auto box = std::make_unique<btBoxShape>(toBt(half));
    // The margin is at most a fifth of the thinnest half extent: a box 0.1 thick has half extent
    // 0.05 and margin 0.01, while one 1 thick has 0.5 and keeps the default 0.04.
    box->setMargin(std::min(kDefaultMargin, thinnest * 0.2f));
    return shapeAt(std::move(box), scaled(center, scale));
}

std::unique_ptr<ColliderShape> SphereCollider::makeShape(Vec3 scale, bool) const {
    // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 3, 2)
    // becomes 1.5.
    float r = std::fabs(radius) * largest(absolute(scale));
    // The negated comparison refuses a NaN radius as well as zero.
    if (!(r > 0.0f)) return refuse(*this, "sphere radius must be positive");
    return shapeAt(std::make_unique<btSphereShape>(r), scaled(center, scale));
}

std::unique_ptr<ColliderShape> CapsuleCollider::makeShape(Vec3 scale, bool) const {
    Vec3 s = absolute(scale);
    // A direction other than 0 or 2 is treated as Y, here and in the choice of shape below. The
    // length follows the scale along the axis, the radius the larger of the other two.
    float axisScale = direction == 0 ? s.x : direction == 2 ? s.z : s.y;
    float sideScale = direction == 0   ? std::max(s.y, s.z)
                      : direction == 2 ? std::max(s.x, s.y)
                                       : std::max(s.x, s.z);
    float r = std::fabs(radius) * sideScale;
    if (!(r > 0.0f)) return refuse(*this, "capsule radius must be positive");
    // Bullet wants the distance between the cap centres, without the caps: height 2 and radius 0.5
    // give 1. A height below two radii is clamped to 0, which leaves a sphere.
    float straight = std::max(0.0f, std::fabs(height) * axisScale - 2.0f * r);
    std::unique_ptr<btCollisionShape> capsule;
    if (direction == 0)
        capsule = std::make_unique<btCapsuleShapeX>(r, straight);
    else if (direction == 2)
        capsule = std::make_unique<btCapsuleShapeZ>(r, straight);
    else
        capsule = std::make_unique<btCapsuleShape>(r, straight);
    return shapeAt(std::move(capsule), scaled(center, scale));
}

std::unique_ptr<ColliderShape> MeshCollider::makeShape(Vec3 scale, bool onBody) const {
    if (vertices.empty() || indices.empty() || indices.size() % 3 != 0)
        return refuse(*this, "a mesh needs vertices and three indices per triangle");
    // Checked up front because Bullet reads vertices through these indices without testing their
    // range.
    for (int i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size())
            return refuse(*this, "mesh index " + std::to_string(i) + " out of range");

    auto result = std::make_unique<ColliderShape>();
    for (Vec3 v : vertices) {
        // The centre is baked into the vertices, so the offset stays at identity, unlike that of
        // the primitives.
        Vec3 p = scaled(v + center, scale);
        result->vertices.insert(result->vertices.end(), {p.x, p.y, p.z});
    }
    // The stride is given because the points are packed in threes; Bullet's default is the size of
    // a btVector3, which holds four scalars.
    if (onBody) {
        // Moving triangle meshes do not collide in Bullet; their hull does.
        auto hull = std::make_unique<btConvexHullShape>(
            result->vertices.data(), static_cast<int>(vertices.size()), 3 * sizeof(btScalar));
        result->shape = std::move(hull);
        return result;
    }
    result->indices = indices;
    // Bullet keeps pointers into the result's own arrays, so the indices are copied there first
    // and neither vector may be resized after this.
    result->mesh = std::make_unique<btTriangleIndexVertexArray>(
        static_cast<int>(indices.size() / 3), result->indices.data(), 3 * sizeof(int),
        static_cast<int>(vertices.size()), result->vertices.data(), 3 * sizeof(btScalar));
    result->shape = std::make_unique<btBvhTriangleMeshShape>(result->mesh.get(), true);
    return result;
}

std::unique_ptr<ColliderShape> HeightfieldCollider::makeShape(Vec3 scale, bool onBody) const {
    if (onBody) return refuse(*this, "a heightfield cannot move with a rigid body");
    if (width < 2 || depth < 2 || heights.size() != static_cast<size_t>(width) * depth)
        return refuse(*this, "a heightfield needs width × depth heights, at least 2 × 2");
    if (!(cellSize > 0.0f)) return refuse(*this, "heightfield cell size must be positive");

    auto result = std::make_unique<ColliderShape>();
    Vec3 s = absolute(scale);
    result->heights.reserve(heights.size());
    // The vertical scale goes into the samples, so the local scaling below stays 1 in Y, and minH
    // and maxH are already scaled.
    for (float h : heights) result->heights.push_back(h * s.y);
    auto [low, high] = std::minmax_element(result->heights.begin(), result->heights.end());
    float minH = *low, maxH = *high;
    auto field = std::make_unique<btHeightfieldTerrainShape>(width, depth, result->heights.data(),
                                                             minH, maxH, 1, false);
    field->setLocalScaling(btVector3(cellSize * s.x, 1.0f, cellSize * s.z));
    // Bullet centres the grid on its bounding box: move it back so sample (0, 0) is the origin.
    Vec3 middle{(width - 1) * 0.5f * cellSize * s.x, (minH + maxH) * 0.5f,
                (depth - 1) * 0.5f * cellSize * s.z};
    result->shape = std::move(field);
    // A 5 × 3 grid with cell size 2, heights from 0 to 4 and scale 1 is moved by (4, 2, 2), plus
    // the collider's own centre.
    result->offset.setOrigin(toBt(middle + scaled(center, scale)));
    return result;
}

std::unique_ptr<ColliderShape> PlaneCollider::makeShape(Vec3 scale, bool onBody) const {
    if (onBody) return refuse(*this, "a plane cannot move with a rigid body");
    // The surface passes through the shape's origin and faces the object's up axis. It has no
    // edges, so the scale affects only where the centre lands.
    return shapeAt(std::make_unique<btStaticPlaneShape>(btVector3(0, 1, 0), 0.0f),
                   scaled(center, scale));
}

}  // namespace engine
