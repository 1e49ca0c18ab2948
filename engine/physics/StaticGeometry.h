#pragma once

// Static scenery in Bullet. Internal to the physics module.

#include <btBulletCollisionCommon.h>

#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsHandle.h"

namespace engine {

class Collider;

// Finite primitives (boxes, spheres, capsules) are merged into one compound shape per area
// and material, because Bullet pays for every static object each step; meshes, heightfields
// and planes are objects of their own.
class StaticGeometry {
  public:
    explicit StaticGeometry(btCollisionWorld& world) : world_(world) {}
    ~StaticGeometry() { clear(); }
    StaticGeometry(const StaticGeometry&) = delete;
    StaticGeometry& operator=(const StaticGeometry&) = delete;

    void add(Collider& collider);
    void remove(Collider& collider);
    // Rebuilds the areas that gained or lost colliders.
    void rebuild();
    void clear();

  private:
    // Area cell on the ground plane, then friction and bounciness.
    using AreaKey = std::tuple<int, int, float, float>;
    struct Area {
        std::vector<Collider*> members;   // by id
        std::vector<Collider*> children;  // collider of each compound child
        std::vector<std::unique_ptr<ColliderShape>> shapes;
        std::unique_ptr<btCompoundShape> compound;
        btCollisionObject object;
        PhysicsHandle handle;
        bool dirty = true;
        bool inWorld = false;
    };
    struct Single {
        std::unique_ptr<ColliderShape> shape;
        btCollisionObject object;
        PhysicsHandle handle;
    };

    static AreaKey areaKeyOf(const Collider& collider);
    void addSingle(Collider& collider);
    void rebuildArea(Area& area);
    void removeObject(btCollisionObject& object);

    btCollisionWorld& world_;
    std::map<AreaKey, std::unique_ptr<Area>> areas_;
    std::unordered_map<const Collider*, Area*> areaOf_;
    std::unordered_map<const Collider*, std::unique_ptr<Single>> singles_;
    bool anyDirty_ = false;
};

// Places a Bullet object where a collider's shape sits in the world.
btTransform worldPoseOf(const Collider& collider, const ColliderShape& shape);
// Gives an object its collider's surface values.
void applyMaterial(btCollisionObject& object, const Collider& collider);

}  // namespace engine
