/*
 * Gives each trigger collider that yields a shape its own Bullet object, which takes no part in
 * contact response. add() builds and places it, follow() then carries it along with its game
 * object, and remove() or clear() takes it out of the world before freeing it. The pose stored in
 * each volume links these steps: place() records it and follow() compares against it.
 */
#include "engine/physics/TriggerVolumes.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/StaticGeometry.h"

namespace engine {

void TriggerVolumes::add(Collider& collider) {
    auto shape = collider.makeShape(collider.transform().lossyScale(), false);
    if (!shape) return;
    auto volume = std::make_unique<Volume>();
    volume->collider = &collider;
    volume->shape = std::move(shape);
    volume->handle.collider = &collider;
    btCollisionObject& object = volume->object;
    object.setCollisionShape(volume->shape->shape.get());
    // SolidRayCallback skips objects by this flag, so wheel rays pass through triggers.
    object.setCollisionFlags(object.getCollisionFlags() |
                             btCollisionObject::CF_NO_CONTACT_RESPONSE);
    object.setUserPointer(&volume->handle);
    place(*volume, collider.transform().position(), collider.transform().rotation());
    addStill(world_, object, kTriggerGroup, kTriggerMask);
    auto at = std::lower_bound(
        volumes_.begin(), volumes_.end(), collider.id_,
        [](const std::unique_ptr<Volume>& v, uint32_t id) { return v->collider->id_ < id; });
    volumes_.insert(at, std::move(volume));
}

void TriggerVolumes::remove(Collider& collider) {
    auto it = std::find_if(volumes_.begin(), volumes_.end(), [&](const std::unique_ptr<Volume>& v) {
        return v->collider == &collider;
    });
    if (it == volumes_.end()) return;
    world_.removeCollisionObject(&(*it)->object);
    volumes_.erase(it);
}

void TriggerVolumes::place(Volume& volume, Vec3 position, Quat rotation) {
    // Kept without the shape's offset, so follow() can compare it directly with the transform.
    volume.position = position;
    volume.rotation = rotation;
    volume.object.setWorldTransform(toBt(position, rotation) * volume.shape->offset);
}

void TriggerVolumes::follow() {
    for (auto& volume : volumes_) {
        const Transform& t = volume->collider->transform();
        Vec3 p = t.position();
        Quat q = t.rotation();
        if (p == volume->position && q == volume->rotation) continue;
        place(*volume, p, q);
        // Setting the transform leaves the broadphase box where it was; until it is refreshed,
        // queries look for the trigger at its old place.
        world_.updateSingleAabb(&volume->object);
    }
}

void TriggerVolumes::clear() {
    for (auto& volume : volumes_) world_.removeCollisionObject(&volume->object);
    volumes_.clear();
}

}  // namespace engine
