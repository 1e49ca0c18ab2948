/*
 * Keeps scenery colliders in the Bullet world, either merged into one compound per ground cell and
 * material or as single objects. Singles enter the world inside add(), while merged colliders only
 * join a member list and mark their area dirty, so rebuild() must run before queries see them. The
 * world holds plain pointers to objects owned here, so an object leaves the world before its owner
 * is destroyed.
 */
#include "engine/physics/StaticGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
constexpr float kAreaSize = 200.0f;  // m, side of the ground cells that share one compound
}

// The shape's offset is applied first, in the collider's own frame, then turned and moved with it.
// Scale plays no part here, since makeShape already received it.
btTransform worldPoseOf(const Collider& collider, const ColliderShape& shape) {
    const Transform& t = collider.transform();
    return toBt(t.position(), t.rotation()) * shape.offset;
}

void applyMaterial(btCollisionObject& object, const Collider& collider) {
    object.setFriction(collider.friction);
    object.setRestitution(collider.bounciness);
}

// Floor keeps cells equal in size across zero: x = -50 gives floor(-0.25) = -1, where a plain cast
// would give 0 and join it to the cell of x = 50. Friction and bounciness must match exactly to
// share an area.
StaticGeometry::AreaKey StaticGeometry::areaKeyOf(const Collider& collider) {
    Vec3 p = collider.transform().position();
    return {static_cast<int>(std::floor(p.x / kAreaSize)),
            static_cast<int>(std::floor(p.z / kAreaSize)), collider.friction, collider.bounciness};
}

void StaticGeometry::add(Collider& collider) {
    if (!collider.mergeable()) {
        addSingle(collider);
        return;
    }
    auto& slot = areas_[areaKeyOf(collider)];
    if (!slot) slot = std::make_unique<Area>();
    Area& area = *slot;
    auto at =
        std::lower_bound(area.members.begin(), area.members.end(), &collider,
                         [](const Collider* a, const Collider* b) { return a->id_ < b->id_; });
    area.members.insert(at, &collider);
    area.dirty = true;
    anyDirty_ = true;
    // Remembered because the key may no longer lead here once the collider has moved or changed
    // its material.
    areaOf_[&collider] = &area;
}

void StaticGeometry::addSingle(Collider& collider) {
    auto shape = collider.makeShape(collider.transform().lossyScale(), false);
    if (!shape) return;
    auto single = std::make_unique<Single>();
    single->shape = std::move(shape);
    single->handle.collider = &collider;
    btCollisionObject& object = single->object;
    object.setCollisionShape(single->shape->shape.get());
    object.setWorldTransform(worldPoseOf(collider, *single->shape));
    object.setUserPointer(&single->handle);
    applyMaterial(object, collider);
    addStill(world_, object, kStaticGroup, kStaticMask);
    singles_[&collider] = std::move(single);
}

void StaticGeometry::remove(Collider& collider) {
    if (auto it = singles_.find(&collider); it != singles_.end()) {
        removeObject(it->second->object);
        singles_.erase(it);
        return;
    }
    auto it = areaOf_.find(&collider);
    if (it == areaOf_.end()) return;
    Area& area = *it->second;
    std::erase(area.members, &collider);
    // The old compound stays until the rebuild; it must not name a collider that is gone.
    std::replace(area.children.begin(), area.children.end(), &collider,
                 static_cast<Collider*>(nullptr));
    area.dirty = true;
    anyDirty_ = true;
    areaOf_.erase(it);
}

void StaticGeometry::rebuild() {
    if (!anyDirty_) return;
    anyDirty_ = false;
    for (auto it = areas_.begin(); it != areas_.end();) {
        Area& area = *it->second;
        // An emptied area is rebuilt too: that takes its object out of the world before the erase
        // below destroys it.
        if (area.dirty) rebuildArea(area);
        if (area.members.empty()) {
            it = areas_.erase(it);
        } else {
            ++it;
        }
    }
}

void StaticGeometry::rebuildArea(Area& area) {
    area.dirty = false;
    if (area.inWorld) {
        removeObject(area.object);
        area.inWorld = false;
    }
    // The new shape is complete before the old one goes.
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(area.members.size()));
    std::vector<std::unique_ptr<ColliderShape>> shapes;
    std::vector<Collider*> children;
    for (Collider* c : area.members) {
        auto shape = c->makeShape(c->transform().lossyScale(), false);
        // A collider without a shape is left out of both lists, so compound child i stays
        // children[i]: with members A, B, C and no shape for B, child 1 is C.
        if (!shape) continue;
        compound->addChildShape(worldPoseOf(*c, *shape), shape->shape.get());
        shapes.push_back(std::move(shape));
        children.push_back(c);
    }
    area.compound = std::move(compound);
    area.shapes = std::move(shapes);
    area.children = std::move(children);
    if (area.children.empty()) return;
    area.handle.children = &area.children;
    area.object.setCollisionShape(area.compound.get());
    // The children carry world poses already, so the compound itself sits at the origin.
    area.object.setWorldTransform(btTransform::getIdentity());
    area.object.setUserPointer(&area.handle);
    // Members had equal friction and bounciness when added, so one child speaks for the area.
    applyMaterial(area.object, *area.children.front());
    addStill(world_, area.object, kStaticGroup, kStaticMask);
    area.inWorld = true;
}

void StaticGeometry::removeObject(btCollisionObject& object) {
    world_.removeCollisionObject(&object);
}

void StaticGeometry::clear() {
    for (auto& [key, area] : areas_)
        if (area->inWorld) removeObject(area->object);
    areas_.clear();
    areaOf_.clear();
    anyDirty_ = false;
    for (auto& [collider, single] : singles_) removeObject(single->object);
    singles_.clear();
}

}  // namespace engine
